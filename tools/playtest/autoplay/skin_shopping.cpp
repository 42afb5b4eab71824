#include "skin_shopping.h"

#include "engine/engine.h"
#include "engine/ui/button.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/ui_probe.h"
#include "shop/products/iap_product_item.h"
#include "shop/skins/skin_change_ui_controller.h"
#include "shop/skins/skin_product.h"
#include "sight.h"

namespace playtest {
namespace {

using game::SkinProduct;

/// Not held, and priced in game currency that there is enough of.
bool IsAffordable(const SkinProduct& card) {
    if (!card.IsInitialized() || !card.IsAvailable() || card.HasItem()) return false;
    const game::ExchangeCurrencyHandler& price = card.currencyHandler;
    return card.item->free && price.Pay && price.Pay->IsValid() && price.IsPurchasable();
}

engine::Ref<engine::ScrollView> ListOf(const SkinProduct& card) {
    for (engine::Ref<engine::SceneObject> object = card.GetObject().Parent(); object; object = object->Parent()) {
        if (const auto list = object->GetComponent<engine::ScrollView>()) return list;
    }
    return {};
}

/// Taps the card's price, or first drags the list until it is in view. Nothing, while a window over the shop, such as
/// the store's sheet for another card, would take the drag: that is answered first, as a player would.
std::optional<Move> Buy(const SkinProduct& card) {
    engine::SceneObject& button = card.button->GetObject();
    if (engine::ui::TouchPointOf(button)) return Move{.tap = button};
    const engine::Ref<engine::ScrollView> list = ListOf(card);
    if (!list || !button.ActiveInHierarchy()) return std::nullopt;

    return DragTowards(list->GetObject(), button, Scrolling::Vertical);
}

}  // namespace

engine::Ref<SkinProduct> SkinShopping::Choose() {
    if (!game::SkinChangeUIController::HasInstance()) return nullptr;
    for (const auto& card : game::SkinChangeUIController::Instance()->initializer.products) {
        const engine::Ref<SkinProduct> skin = card.As<SkinProduct>();
        if (skin && IsAffordable(*skin)) return skin;
    }
    return nullptr;
}

std::optional<Move> SkinShopping::Consider(const Sight& sight) {
    if (!sight.IsInPrison() || !sight.Has("dig_tutorial_done") || sight.Has("in_mine") || sight.Has("mopping")) {
        return std::nullopt;
    }
    // Once, to see what is on sale: the cards learn their prices when the shop first shows.
    if (game::SkinChangeUIController::IsShowing) _hasLooked = true;
    if (!_hasLooked) {
        const auto open = sight.Button("SkinButtonFace");
        return open ? std::optional<Move>(Move{.tap = open}) : std::nullopt;
    }
    const engine::Ref<SkinProduct> target = Choose();
    // With nothing to buy, an open shop is closed like any other window.
    if (!target) return std::nullopt;
    if (!game::SkinChangeUIController::IsShowing) {
        const auto open = sight.Button("SkinButtonFace");
        return open ? std::optional<Move>(Move{.tap = open}) : std::nullopt;
    }
    return Buy(*target);
}

}  // namespace playtest
