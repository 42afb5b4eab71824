#pragma once

#include "content/screens/device_sheets.h"
#include "content/screens/panels.h"
#include "content/screens/shop_screen.h"
#include "content/shop/products.h"
#include "engine/data/asset_file.h"
#include "engine/ui/button.h"
#include "engine/ui/ui_probe.h"
#include "platform/store/store_sheet.h"
#include "shop/products/iap_manager.h"
#include "shop/products/iap_settings.h"
#include "shop/products/iap_shop_product.h"
#include "shop/tools/mine_tool_upgrade_panel_controller.h"
#include "support/hud_test.h"

namespace support {

/// The shipped products and remote configuration, the local store with its sheet, and the product registry, over the
/// main interface. The shop's screens are built by BuildShop and BuildOffers.
class ShopTest : public HudTest {
protected:
    ShopTest() {
        Settings().iapSettings = content::products::Settings();
        SetRemote(engine::ReadAssetFile<engine::RawJson>("remote_config.json").text);
        platform::StoreSheet::buildView = content::BuildStoreSheet;
        Build("Products", content::products::BuildProductRegistry);
        Step(3);
    }

    void BuildShop() {
        Build("Shop", content::shop_screens::AddShop);
        Step(2);
    }

    void BuildOffers() {
        Build("Offers", content::shop_screens::AddOffers);
        Step(2);
    }

    /// A stand-in for the mine-tool shop, hidden at first.
    game::MineToolUpgradePanelController& AddToolShop() {
        return Show([](content::kit::Node canvas) {
            return &*content::panels::FadePanel<game::MineToolUpgradePanelController>(canvas, "ToolShop");
        });
    }

    /// Flags that a level would hold, on an object of their own.
    void HoldFlag(std::string_view flag, bool state = true, float value = 0) {
        if (!_flags) _flags = Build("TestFlags", [](engine::SceneObject&) {});
        auto& invoker = content::flags::AddInvoker(*_flags, flag);
        invoker.SetActiveState(state, value);
    }

    static bool IsHeld(std::string_view flag) {
        return game::GameStateManager::Instance()->IsStateActive(content::flags::Held(flag));
    }

    /// The card of the product on the panel whose object is named so.
    static game::IAPShopProduct& CardOn(std::string_view panel, std::string_view productId) {
        for (const auto& card : engine::FindComponents<game::IAPShopProduct>(engine::Inactive::Include)) {
            if (card->GetObject().Name() != productId || card->GetObject().IsBeingDestroyed()) continue;
            for (const engine::Transform* at = &card->GetTransform(); at; at = at->Parent()) {
                if (at->GetObject().Name() == panel) return *card;
            }
        }
        throw std::invalid_argument("no such card");
    }

    /// Taps the card's button once it is back, and answers the sheet if the store shows one.
    void TapBuy(const game::IAPShopProduct& card) {
        RunFor(0.2f);  // The button comes back 0.15 s after the card is enabled.
        Tap(*card.button);
    }

    void AnswerSheet(std::string_view answer = "BuyButton") {
        ASSERT_TRUE(RunUntil([] { return engine::SceneObject::Find("StoreSheet"); }));
        Step(2);
        Tap(Named(answer));
        ASSERT_TRUE(RunUntil([] { return !game::IAPManager::IsProductProcessing; }));
        Step();
    }

private:
    engine::Ref<engine::SceneObject> _flags;
};

}  // namespace support
