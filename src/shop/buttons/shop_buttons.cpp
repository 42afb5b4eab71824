/*
 * Adds what the shop buttons do beyond the base class: one reacts to failed purchases, the others
 * depend on a remote record. BaseButton::OnEnable calls Subscribe, which the remote buttons use as
 * a gate to destroy themselves.
 */
#include "shop/buttons/shop_buttons.h"

#include "foundation/remote/prison_remote_config.h"
#include "foundation/remote/remote_manager.h"
#include "foundation/states/remote_game_state_listener.h"
#include "shop/products/iap_manager.h"
#include "shop/products/iap_product_item.h"

namespace game {

void NoAdsShopButton::Subscribe() { IAPManager::OnPurchaseFailed.Add(this, &NoAdsShopButton::OnPurchaseFailed); }

void NoAdsShopButton::Unsubscribe() { IAPManager::OnPurchaseFailed.Remove(this, &NoAdsShopButton::OnPurchaseFailed); }

void NoAdsShopButton::OnPurchaseFailed(const OrbiskSDK::IAPProduct&) {
    if (!item || !IAPManager::HasInstance()) return;
    // The failed product passed in is not looked at; the manager is asked whether this button's
    // object is the selected one.
    if (IAPManager::Instance()->IsProductSelected(GetObject())) item->SendEvent("button", false);
}

void RemoteFeatureButton::OnEnable() {
    refs->gameStateListenerRemote->ForceLoadActivity();
    BaseButton::OnEnable();
}

void RemoteFeatureButton::Subscribe() {
    // With the record off, OnInitialized raises no show event either.
    if (!IsFeatureEnabled()) DestroyThis();
}

void RemoteFeatureButton::OnInitialized() {
    if (IsFeatureEnabled()) RaiseShow();
}

bool DailyRewardButton::IsFeatureEnabled() const { return RemoteManager::Config().dailyRewardData.Enabled(); }

bool NativeShareButton::IsFeatureEnabled() const { return RemoteManager::Config().nativeShareData.Enabled(); }

}  // namespace game
