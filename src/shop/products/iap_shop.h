#pragma once

#include <string_view>

#include "engine/world/component.h"
#include "foundation/scenes/scene_type.h"
#include "shop/products/iap_shop_product_initializer.h"

namespace engine {
class Button;
}

namespace game {

class GameStateInvoker;
class IAPShopProduct;
class ListReloadHandler;
class ScrollRectScroller;
class ToggleablePanel;

/// The shop's panel: its cards, and its sections to scroll to, one for each currency id. The HUD's shop button opens
/// it; a product that hides the shop hides it once bought.
class IAPShop : public engine::Component {
public:
    /// From ShowPanel until it hides.
    inline static bool IsShowing = false;

    // Authored.
    engine::Ref<ToggleablePanel> panel;
    IAPShopProductInitializer productInitializer;
    engine::Ref<ListReloadHandler> listReload;
    engine::Ref<ScrollRectScroller> scrollRectScroller;
    /// The shop-open flag, held while the panel shows.
    engine::Ref<GameStateInvoker> panelInvoker;
    /// Closes the shop, unless a purchase is under way.
    engine::Ref<engine::Button> closeButton;

    void ShowPanel();
    void HidePanel();
    void RefreshProducts() { productInitializer.Refresh(); }
    /// What each section shows depends on what is for sale now.
    void LoadActivities();
    void ResetScroll();
    /// To the section of this currency id.
    void Scroll(std::string_view id);
    /// A shortcut for the developer tools.
    void TryPurchase(std::string_view shortId) { productInitializer.TryPurchase(shortId); }
    static void OnHided();

private:
    void OnStart() override { productInitializer.Init(); }
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override { IsShowing = false; }

    engine::Routine LoadRoutine();
    void OnCloseClick();
    void OnLooksClick();
    engine::Routine MakeWayRoutine();
    void OnPurchased(IAPShopProduct& card);
    void OnSceneWillChange(SceneType) { HidePanel(); }
    void RaisePanelState() const;
    void ClearPanelState() const;
};

}  // namespace game
