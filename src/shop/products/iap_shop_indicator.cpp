/*
 * Shows a panel with animated dots when IAPManager reports that a purchase has started, and hides
 * both when it has finished or the scene is about to change. Nothing counts the starts, so a
 * single finish takes the cover down. The panel and the animator are used unchecked, so both must
 * be assigned.
 */
#include "shop/products/iap_shop_indicator.h"

#include "foundation/scenes/scene_loader.h"
#include "presentation/ui/dot_loading_animator.h"
#include "presentation/ui/toggleable_panel.h"
#include "shop/products/iap_manager.h"

namespace game {

void IAPShopIndicator::OnEnable() {
    IAPManager::OnPurchaseStarted.Add(this, &IAPShopIndicator::Show);
    IAPManager::OnPurchaseFinished.Add(this, &IAPShopIndicator::Hide);
    SceneLoader::OnSceneWillChange.Add(this, &IAPShopIndicator::OnSceneWillChange);
}

void IAPShopIndicator::OnDisable() {
    IAPManager::OnPurchaseStarted.Remove(this, &IAPShopIndicator::Show);
    IAPManager::OnPurchaseFinished.Remove(this, &IAPShopIndicator::Hide);
    SceneLoader::OnSceneWillChange.Remove(this, &IAPShopIndicator::OnSceneWillChange);
}

void IAPShopIndicator::Show() {
    panel->SetActivity(true);
    dotLoadingAnimator->SetAnimation(true);
}

void IAPShopIndicator::Hide() {
    panel->SetActivity(false);
    dotLoadingAnimator->SetAnimation(false);
}

}  // namespace game
