#pragma once

#include "engine/world/component.h"
#include "engine/world/routine.h"
#include "presentation/effects/effects_container.h"

namespace game {

class GameStateInvoker;
class ToggleablePanel;

/// The screen side of the collection: the alert when the fighters are ready, with its marker flying to the guide
/// button, and the paying of a finished collection's money.
class FightCollectionUIHandler : public engine::Component {
public:
    /// The second after a payment.
    inline static bool EarnShowing = false;
    inline static engine::Event<> OnEarnShowChanged;
    /// A collection's money has reached the wallet.
    inline static engine::Event<> OnRewardPaid;

    // Authored.
    /// From the payment to the end of the earning state.
    float earnShowDuration = 2;
    /// From the reward to the payment.
    float earnDelay = 0.75f;
    /// The marker's flight.
    float moveDuration = 1;
    /// From the alert to the marker's flight.
    float effectsDelay = 0.4f;
    /// The marker, and the start and end of its flight.
    engine::Ref<engine::Transform> target;
    engine::Ref<engine::Transform> from;
    engine::Ref<engine::Transform> to;
    engine::Ref<GameStateInvoker> earnRewardInvoker;
    engine::Ref<GameStateInvoker> alertInvoker;
    engine::Ref<ToggleablePanel> panel;
    EffectsContainer readyEffects;
    EffectsContainer completeEffects;

    bool IsEarning() const { return _isEarning; }

    void Init();
    void CloseSystem();
    /// Starts the alert; played whenever the collection reports its reward ready.
    void PlayAlertEffect();

private:
    void OnDestroy() override;

    void OnReadyStateUpdated();
    void OnRewardGranted(int money);
    void OnMarkerLanded();
    void SetEarnShowing(bool state);
    engine::Routine AlertRoutine();
    engine::Routine PaymentRoutine(int money);

    bool _isEarning = false;
    bool _subscribed = false;
};

}  // namespace game
