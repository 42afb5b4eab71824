#pragma once

#include <optional>

#include "engine/world/component.h"
#include "foundation/states/remote_state_data.h"

namespace OrbiskSDK {
struct IAPProduct;
}

namespace game {

class IAPShopProduct;
class StateListenerDuo;
class ToggleablePanel;

/// A popup around one product card, which comes up once in a run when its remote section says so, its conditions
/// hold and no camera show is running.
class BaseProductOffer : public engine::Component {
public:
    // Authored.
    engine::Ref<ToggleablePanel> panel;
    /// The card on offer. It must not initialise itself: the offer does.
    engine::Ref<IAPShopProduct> shopProduct;
    /// The remote and the local conditions, which must both hold.
    engine::Ref<StateListenerDuo> stateListenerDuo;
    bool showedOnce = false;

    /// Waits in game time, then shows unless that is off.
    void ShowWithDelay(float seconds);
    /// Shows now, or after the camera show that is running.
    void TryShow();
    void ShowPanel();
    /// Whether the product became unavailable; if so the offer hides and stops listening.
    bool ExecuteProductActivityStates();
    void UnsubBaseElements();

protected:
    virtual void LoadData() = 0;
    virtual void OnPurchaseSuccess(const OrbiskSDK::IAPProduct& product) = 0;
    virtual std::optional<RemoteStateData> ActivityData() const = 0;
    virtual void Unsub() { UnsubBaseElements(); }
    virtual void LoadPurchaseSuccess();
    virtual void LoadStateListenerDuo();
    void OnDestroy() override;
    virtual bool IsShowDisabled() const;
    /// After a grant while the offer is hidden.
    virtual void OnIAPPurchaseSucceedToShow() {}

    bool HasCard() const;
    void StopListeningToPurchases();

private:
    void OnStart() override;
    engine::Routine ShowRoutine(float seconds);
    void OnPurchaseSuccessEvent(const OrbiskSDK::IAPProduct& product) { OnPurchaseSuccess(product); }
    void OnCameraShowCompleted();
};

}  // namespace game
