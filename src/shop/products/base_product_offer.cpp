/*
 * Runs a one-time popup for a product card, from waiting and checking conditions to showing it and
 * reacting to grants. ShowWithDelay checks the conditions after its wait and calls TryShow, which
 * either opens the panel or waits for the camera show to end. Purchase events reach the derived
 * class, which can call ExecuteProductActivityStates to refresh the offer.
 */
#include "shop/products/base_product_offer.h"

#include "engine/world/scene_object.h"
#include "firstplay/onboarding/onboarding.h"
#include "foundation/states/state_listener_duo.h"
#include "presentation/ui/toggleable_panel.h"
#include "shop/products/iap_manager.h"
#include "shop/products/iap_shop_product.h"

namespace game {
namespace {

constexpr float kAfterCameraShow = 1;

bool IsCameraShowing() { return Onboarding::HasInstance() && Onboarding::Instance()->IsCameraShowing(); }

}  // namespace

void BaseProductOffer::OnStart() {
    if (HasCard()) shopProduct->Init();
    LoadPurchaseSuccess();
    LoadStateListenerDuo();
    // Last, so that an override can already rely on the initialised card and the loaded
    // conditions, for example to start ShowWithDelay.
    LoadData();
}

void BaseProductOffer::LoadPurchaseSuccess() {
    IAPManager::OnPurchaseSuccess.Add(this, &BaseProductOffer::OnPurchaseSuccessEvent);
}

void BaseProductOffer::StopListeningToPurchases() {
    IAPManager::OnPurchaseSuccess.Remove(this, &BaseProductOffer::OnPurchaseSuccessEvent);
}

void BaseProductOffer::LoadStateListenerDuo() { stateListenerDuo->LoadRemoteData(ActivityData()); }

void BaseProductOffer::OnDestroy() {
    Unsub();
    // Kept apart from Unsub because ShowPanel calls Unsub too, and a shown offer must still hear
    // about grants.
    StopListeningToPurchases();
}

// A card that is going is still there until the frame ends, and can be asked whether it is available.
bool BaseProductOffer::HasCard() const { return shopProduct.Get() != nullptr; }

// Showing.

void BaseProductOffer::ShowWithDelay(float seconds) { StartRoutine(ShowRoutine(seconds)); }

engine::Routine BaseProductOffer::ShowRoutine(float seconds) {
    co_await engine::Seconds(seconds);
    // Asked after the wait, since the state, the card or showedOnce may have changed meanwhile.
    // TryShow itself does not ask.
    if (!IsShowDisabled()) TryShow();
}

bool BaseProductOffer::IsShowDisabled() const { return !stateListenerDuo->IsStateActive() || !HasCard() || showedOnce; }

void BaseProductOffer::TryShow() {
    if (IsCameraShowing()) {
        // Removing first keeps a single subscription when TryShow is called again during the same
        // camera show.
        Onboarding::OnShowCompleted.Remove(this, &BaseProductOffer::OnCameraShowCompleted);
        Onboarding::OnShowCompleted.Add(this, &BaseProductOffer::OnCameraShowCompleted);
        return;
    }
    ShowPanel();
}

void BaseProductOffer::OnCameraShowCompleted() {
    Onboarding::OnShowCompleted.Remove(this, &BaseProductOffer::OnCameraShowCompleted);
    // The conditions are asked again.
    ShowWithDelay(kAfterCameraShow);
}

void BaseProductOffer::ShowPanel() {
    panel->SetActivity(true);
    showedOnce = true;
    Unsub();
}

void BaseProductOffer::UnsubBaseElements() {
    Onboarding::OnShowCompleted.Remove(this, &BaseProductOffer::OnCameraShowCompleted);
}

// Grants.

bool BaseProductOffer::ExecuteProductActivityStates() {
    // Comes before the availability check, which dereferences the card. A missing card answers
    // false, although listening ends here as well.
    if (!HasCard()) {
        StopListeningToPurchases();
        return false;
    }
    if (!shopProduct->item->IsAvailable()) {
        // A product that makes this one unnecessary was granted.
        StopListeningToPurchases();
        panel->SetActivity(false);
        return true;
    }
    if (!panel->IsShowing()) OnIAPPurchaseSucceedToShow();
    return false;
}

}  // namespace game
