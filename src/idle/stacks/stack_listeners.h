#pragma once

#include "idle/stacks/idle_stack.h"
#include "presentation/effects/effects_container.h"

namespace game {

class CharacterAnimator;
class GameStateInvoker;

/// The sound, the buzz and the carrying pose that go with a stack.
class StackActionHelper : public engine::Component {
public:
    // Authored.
    engine::Ref<CharacterAnimator> characterAnimator;
    engine::Ref<IdleStack> idleStack;
    bool playFeedbacks = false;
    bool setCarrying = true;

    void PlayFeedback();
    void PlayFeedbacks(int itemCount, int capacity);
    void SetCarrying(StackStates state);

private:
    void OnEnable() override;
    void OnDisable() override;
};

struct StackStateEffectPair {
    StackStates stackState = StackStates::Empty;
    EffectsContainer effectsContainer;
};

/// Switches effects by a stack's state.
class StackerStateListener : public engine::Component {
public:
    // Authored.
    engine::Ref<IdleStack> idleStack;
    std::vector<StackStateEffectPair> pairs;

    void Reload();

private:
    void OnStart() override;
};

/// Keeps a flag at the number of golden items that a stack carries.
class GoldenItemChecker : public engine::Component {
public:
    // Authored.
    engine::Ref<IdleStack> stacker;
    engine::Ref<GameStateInvoker> goldItemInvoker;
    std::vector<engine::Ref<Currency>> currencies;

    void LoadStates();
    /// The flag stays as it is while a reward is being sent.
    void EarnStateChanged(bool isEarning);

private:
    void OnEnable() override;
    void OnDisable() override;

    bool _disabled = false;
};

}  // namespace game
