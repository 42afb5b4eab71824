/*
 * Opens, closes and scrolls the shop panel in answer to the opener button, the skin banner, bought
 * cards and scene changes. Opening refreshes the cards before the panel shows, and a routine
 * reloads the sections at the end of the frame, when cards that destroyed themselves are out of
 * the way. Both ways of hiding, at once or after a delay, end in OnHided, which clears the shared
 * IsShowing flag and tells IAPPanelHandler. The state behind panelInvoker follows the panel's own
 * show and hide events instead, so it can change at another moment than IsShowing.
 */
#include "shop/products/iap_shop.h"

#include "engine/ui/button.h"
#include "foundation/scenes/scene_loader.h"
#include "foundation/states/game_state_invoker.h"
#include "presentation/audio/sound_manager.h"
#include "presentation/buttons/feature_buttons.h"
#include "presentation/ui/toggleable_panel.h"
#include "presentation/widgets/scroll_rect_scroller.h"
#include "shop/buttons/shop_buttons.h"
#include "shop/products/iap_manager.h"
#include "shop/products/iap_panel_handler.h"
#include "shop/products/iap_shop_product.h"
#include "shop/products/list_reload.h"

namespace game {
namespace {

constexpr float kScrollDuration = 0.7f;

}  // namespace

void IAPShop::OnEnable() {
    ShopOpenerButton::OnShopOpenClick.Add(this, &IAPShop::ShowPanel);
    SkinBannerButton::OnSkinBannerButtonClick.Add(this, &IAPShop::OnLooksClick);
    IAPShopProduct::OnPurchased.Add(this, &IAPShop::OnPurchased);
    SceneLoader::OnSceneWillChange.Add(this, &IAPShop::OnSceneWillChange);
    // The will and did events share a handler, so the state changes as soon as the panel starts to
    // move and is set to the same value again when it has finished.
    panel->onWillShow.Add(this, &IAPShop::RaisePanelState);
    panel->onDidShow.Add(this, &IAPShop::RaisePanelState);
    panel->onWillHide.Add(this, &IAPShop::ClearPanelState);
    panel->onDidHide.Add(this, &IAPShop::ClearPanelState);
    if (closeButton) closeButton->onClick.Add(this, &IAPShop::OnCloseClick);
}

void IAPShop::OnDisable() {
    ShopOpenerButton::OnShopOpenClick.Remove(this, &IAPShop::ShowPanel);
    SkinBannerButton::OnSkinBannerButtonClick.Remove(this, &IAPShop::OnLooksClick);
    IAPShopProduct::OnPurchased.Remove(this, &IAPShop::OnPurchased);
    SceneLoader::OnSceneWillChange.Remove(this, &IAPShop::OnSceneWillChange);
    if (panel) panel->onWillShow.RemoveAll(this);
    if (panel) panel->onDidShow.RemoveAll(this);
    if (panel) panel->onWillHide.RemoveAll(this);
    if (panel) panel->onDidHide.RemoveAll(this);
    if (closeButton) closeButton->onClick.Remove(this, &IAPShop::OnCloseClick);
}

void IAPShop::ShowPanel() {
    productInitializer.Refresh();
    // The cards that have gone leave their sections at the end of this frame.
    StartRoutine(LoadRoutine());
    ResetScroll();
    panel->SetActivity(true);
    IsShowing = true;
}

engine::Routine IAPShop::LoadRoutine() {
    co_await engine::EndOfFrame();
    LoadActivities();
}

void IAPShop::LoadActivities() {
    if (listReload) listReload->Reload();
}

// Checks neither IsShowing nor a running purchase: a scene change comes through here even while
// the shop is closed or the store is busy. The check for a running purchase belongs to
// OnCloseClick.
void IAPShop::HidePanel() {
    panel->SetActivity(false);
    OnHided();
}

void IAPShop::OnHided() {
    IsShowing = false;
    IAPPanelHandler::InvokePanelHide();
}

void IAPShop::ResetScroll() {
    if (scrollRectScroller) scrollRectScroller->ResetScroll();
}

void IAPShop::Scroll(std::string_view id) {
    if (scrollRectScroller) scrollRectScroller->ScrollTo(id, kScrollDuration);
}

void IAPShop::OnCloseClick() {
    // The shop stays under the busy overlay until the store has answered.
    if (IAPManager::IsProductProcessing) return;
    HidePanel();
    SoundManager::Instance()->PlaySound("button");
}

// The skin shop that the looks card opens lies under the shop, which makes way for it once it is up; the skin shop
// then tells the offers when the last panel has gone.
void IAPShop::OnLooksClick() {
    if (IsShowing) StartRoutine(MakeWayRoutine());
}

engine::Routine IAPShop::MakeWayRoutine() {
    co_await engine::EndOfFrame();
    HidePanel();
}

void IAPShop::OnPurchased(IAPShopProduct& card) {
    if (!card.item || !card.item->hidePanel) return;
    // The delay is a field of the panel, so it is written before the call that uses it. With the
    // default hideDelay the panel waits 0.1, and IsShowing stays true until the callback runs
    // OnHided.
    panel->delay = card.item->hideDelay;
    panel->SetActivityWithDelay(false, true, false, [] { OnHided(); });
}

void IAPShop::RaisePanelState() const {
    if (panelInvoker) panelInvoker->SetActiveState(true);
}

void IAPShop::ClearPanelState() const {
    if (panelInvoker) panelInvoker->SetActiveState(false);
}

}  // namespace game
