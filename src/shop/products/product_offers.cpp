/*
 * Decides when three shop offers come up. Each LoadData subscribes to its triggers only if the
 * offer's remote record is enabled, and the handlers lead to ShowWithDelay or, after an ad, to
 * TryShow. A trigger unsubscribes itself once it has been used, so that it brings the offer up one
 * time. Offers that follow a purchase or a closed currency panel also wait until the shops are
 * hidden.
 */
#include "shop/products/product_offers.h"

#include <algorithm>

#include "engine/tween/tween.h"
#include "foundation/remote/prison_remote_config.h"
#include "foundation/remote/remote_manager.h"
#include "foundation/scenes/scene_loader.h"
#include "presentation/ui/toggleable_panel.h"
#include "shop/ads/ads_manager.h"
#include "shop/products/currency_panel.h"
#include "shop/products/currency_panel_controller.h"
#include "shop/products/iap_canvas_controller.h"
#include "shop/products/iap_manager.h"
#include "shop/products/iap_panel_handler.h"
#include "shop/products/iap_shop_product.h"

namespace game {

// The premium pack.

const PremiumPackOfferData& PremiumPackProductOffer::Data() { return RemoteManager::Config().premiumPackOfferData; }

void PremiumPackProductOffer::LoadData() {
    if (!Data().Enabled()) return;
    SceneLoader::OnSceneStart.Add(this, &PremiumPackProductOffer::OnSceneStart);
    if (Data().showAfterFirstInter)
        AdsManager::OnInterstitialWatched.Add(this, &PremiumPackProductOffer::OnInterstitialWatched);
}

void PremiumPackProductOffer::OnSceneStart(SceneType) {
    // Unsubscribing first makes this a one-time trigger: later scene starts do not begin the delay
    // again.
    SceneLoader::OnSceneStart.Remove(this, &PremiumPackProductOffer::OnSceneStart);
    ShowWithDelay(Data().showDelay);
}

void PremiumPackProductOffer::OnInterstitialWatched() {
    if (!AdsManager::HasInstance()) return;
    // An ad of an unlisted kind returns before the removal below, so a later listed one still
    // counts. With an empty showIdList no ad matches.
    if (std::ranges::count(showIdList, AdsManager::Instance()->InterstitialCallId()) == 0) return;

    AdsManager::OnInterstitialWatched.Remove(this, &PremiumPackProductOffer::OnInterstitialWatched);
    // The trigger is used up by now, even if there is no card or the offer has been shown already.
    if (showedOnce || !HasCard()) return;
    // In real time, as the game may stand still after an ad; the conditions are not asked on this path.
    engine::tween::DelayedCall(this, Data().showAfterFirstInterDelay, [this] { TryShow(); });
}

void PremiumPackProductOffer::OnPurchaseSuccess(const OrbiskSDK::IAPProduct&) {
    if (ExecuteProductActivityStates()) StopListeningToPurchases();
}

void PremiumPackProductOffer::OnIAPPurchaseSucceedToShow() {
    // No card has been tapped in this run, or the one that was has gone: that counts as a card that allows the offer.
    const engine::Ref<IAPShopProduct> last =
        IAPManager::HasInstance() ? IAPManager::Instance()->LastSelectedProduct() : engine::Ref<IAPShopProduct>();
    // Returns before the listening stops, so after a purchase from a card that rules the offer
    // out, a later one can still bring it up.
    if (last && last->ShowPremiumDisabled()) return;

    StopListeningToPurchases();
    if (!Data().showAfterIapPurchase) return;
    if (!IAPPanelHandler::IsPanelShowing()) return ShowAfterGrant();
    IAPPanelHandler::OnPanelHided.Add(this, &PremiumPackProductOffer::OnPanelHided);
}

void PremiumPackProductOffer::OnPanelHided(bool isAnyShowing) {
    // With two shops open, closing the first passes true and the wait goes on; closing the second
    // passes false and the offer follows.
    if (isAnyShowing) return;
    IAPPanelHandler::OnPanelHided.Remove(this, &PremiumPackProductOffer::OnPanelHided);
    ShowAfterGrant();
}

void PremiumPackProductOffer::ShowAfterGrant() {
    // Lets an offer that has been shown already come up again after a purchase.
    showedOnce = false;
    ShowWithDelay(Data().showAfterIapPurchaseDelay);
}

std::optional<RemoteStateData> PremiumPackProductOffer::ActivityData() const { return Data().activityData; }

// Leaves OnPanelHided subscribed, so an offer that waits for the shops to close keeps waiting.
// OnDestroy removes it.
void PremiumPackProductOffer::Unsub() {
    UnsubBaseElements();
    SceneLoader::OnSceneStart.Remove(this, &PremiumPackProductOffer::OnSceneStart);
    AdsManager::OnInterstitialWatched.Remove(this, &PremiumPackProductOffer::OnInterstitialWatched);
}

void PremiumPackProductOffer::OnDestroy() {
    BaseProductOffer::OnDestroy();
    IAPPanelHandler::OnPanelHided.Remove(this, &PremiumPackProductOffer::OnPanelHided);
}

// The machine packs.

const MachinePackOfferData& MachinePackProductOffer::Data() const {
    const PrisonRemoteConfig& config = RemoteManager::Config();
    return isV2 ? config.machinePackv2OfferData : config.machinePackOfferData;
}

void MachinePackProductOffer::LoadData() {
    if (!Data().Enabled()) return;
    SceneLoader::OnSceneStart.Add(this, &MachinePackProductOffer::OnSceneStart);
    if (HasCard()) shopProduct->onClaimComplete.Add(this, &MachinePackProductOffer::OnClaimComplete);
}

void MachinePackProductOffer::OnSceneStart(SceneType) {
    SceneLoader::OnSceneStart.Remove(this, &MachinePackProductOffer::OnSceneStart);
    ShowWithDelay(Data().showDelay);
}

void MachinePackProductOffer::OnClaimComplete() {
    Unsub();
    // Set even if the panel never came up, so a pack claimed straight from its card counts as
    // shown too.
    showedOnce = true;
    panel->SetActivity(false);
}

std::optional<RemoteStateData> MachinePackProductOffer::ActivityData() const { return Data().activityData; }

void MachinePackProductOffer::Unsub() {
    UnsubBaseElements();
    SceneLoader::OnSceneStart.Remove(this, &MachinePackProductOffer::OnSceneStart);
}

// The claim listener is removed here and not in Unsub, so a claim is still heard after the show
// triggers have been dropped. The card may be gone before the offer is, hence the check.
void MachinePackProductOffer::OnDestroy() {
    BaseProductOffer::OnDestroy();
    if (shopProduct) shopProduct->onClaimComplete.Remove(this, &MachinePackProductOffer::OnClaimComplete);
}

// The currency bundle.

const CurrencyBundleOfferData& CurrencyBundleProductOffer::Data() {
    return RemoteManager::Config().currencyBundleOfferData;
}

void CurrencyBundleProductOffer::LoadData() {
    if (!Data().Enabled()) return;
    CurrencyPanel::OnPanelStateChange.Add(this, &CurrencyBundleProductOffer::OnCurrencyPanelStateChange);
    IAPShopProduct::OnPurchased.Add(this, &CurrencyBundleProductOffer::OnPurchased);
}

bool CurrencyBundleProductOffer::IsCurrencyPanelShowing() {
    // Without the canvas or its panel controller, no panel counts as showing.
    return IAPCanvasController::HasInstance() && IAPCanvasController::Instance()->currencyPanelController &&
           IAPCanvasController::Instance()->currencyPanelController->IsAnyPanelShowing();
}

void CurrencyBundleProductOffer::OnPurchased(IAPShopProduct&) {
    // Whoever bought from the panel was not left short.
    if (IsCurrencyPanelShowing()) _hasSeenCurrencyPanel = false;
}

void CurrencyBundleProductOffer::OnCurrencyPanelStateChange() {
    if (IsCurrencyPanelShowing()) {
        _hasSeenCurrencyPanel = true;
        return;
    }
    // Reads the mark and clears it in one step. Opening a panel sets it, so closing without a
    // purchase finds true and goes on; a purchase in between clears it, so the closing finds false
    // and returns.
    if (!std::exchange(_hasSeenCurrencyPanel, false)) return;

    // Has to come before the wait is added below, because Unsub also removes OnPanelHided and
    // would cancel it. It ends the tracking of currency panels as well, so later closings do not
    // start another offer.
    Unsub();
    // Not behind the shop that the panel was opened over.
    if (IAPPanelHandler::IsPanelShowing()) {
        IAPPanelHandler::OnPanelHided.Add(this, &CurrencyBundleProductOffer::OnPanelHided);
        return;
    }
    ShowWithDelay(Data().showDelay);
}

void CurrencyBundleProductOffer::OnPanelHided(bool isAnyShowing) {
    if (isAnyShowing) return;
    IAPPanelHandler::OnPanelHided.Remove(this, &CurrencyBundleProductOffer::OnPanelHided);
    ShowWithDelay(Data().showDelay);
}

void CurrencyBundleProductOffer::Unsub() {
    UnsubBaseElements();
    CurrencyPanel::OnPanelStateChange.Remove(this, &CurrencyBundleProductOffer::OnCurrencyPanelStateChange);
    IAPShopProduct::OnPurchased.Remove(this, &CurrencyBundleProductOffer::OnPurchased);
    IAPPanelHandler::OnPanelHided.Remove(this, &CurrencyBundleProductOffer::OnPanelHided);
}

}  // namespace game
