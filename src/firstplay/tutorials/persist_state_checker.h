#pragma once

#include "engine/world/component.h"

namespace game {

class GameStateInvoker;
class GameStateListener;

/// Raises the flags of the tutorials that the player record says are done.
class PersistStateChecker : public engine::Component {
public:
    // Authored.
    /// Holds once all tutorials have been finished in play.
    engine::Ref<GameStateListener> onboardingListener;
    engine::Ref<GameStateInvoker> onboardingAllInvoker;
    engine::Ref<GameStateInvoker> onboardingDigInvoker;
    engine::Ref<GameStateInvoker> onboardingLaundryInvoker;
    engine::Ref<GameStateInvoker> onboardingFoodInvoker;

    void CheckOnboardingStates();
    void CheckAllOnboardingState();

private:
    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;
    void OnPersistManagerInitialized();
    void InvokeAndUnsub();
};

}  // namespace game
