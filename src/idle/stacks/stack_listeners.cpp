/*
 * Three components react to a stack's events: one plays a haptic and a sound for items and sets
 * the carrying animation, one switches effects by state, and one passes on how many carried items
 * are of chosen currencies. The last two also load the current state as they subscribe, because
 * the stack reports only at its next evaluation.
 */
#include "idle/stacks/stack_listeners.h"

#include "engine/engine.h"
#include "foundation/states/game_state_invoker.h"
#include "idle/characters/character_animator.h"
#include "idle/economy/resource_item.h"
#include "presentation/audio/feedback_manager.h"
#include "presentation/audio/sound_manager.h"
#include "shop/rewards/resource/resource_generator_reward_world.h"

namespace game {

void StackActionHelper::OnEnable() {
    idleStack->onItemAdd.Add(this, &StackActionHelper::PlayFeedback);
    idleStack->onItemRemove.Add(this, &StackActionHelper::PlayFeedback);
    idleStack->onStackStateChanged.Add(this, &StackActionHelper::SetCarrying);
}

void StackActionHelper::OnDisable() {
    // The stack may already be gone, and its events with it.
    if (!idleStack) return;
    idleStack->onItemAdd.Remove(this, &StackActionHelper::PlayFeedback);
    idleStack->onItemRemove.Remove(this, &StackActionHelper::PlayFeedback);
    idleStack->onStackStateChanged.Remove(this, &StackActionHelper::SetCarrying);
}

void StackActionHelper::PlayFeedback() { PlayFeedbacks(idleStack->ItemCount(), idleStack->CollectCapacity()); }

void StackActionHelper::PlayFeedbacks(int, int) {
    if (!playFeedbacks) return;
    FeedbackManager::Instance()->GenerateHaptic(HapticType::LightImpact);
    SoundManager::Instance()->PlaySound("stack");
}

void StackActionHelper::SetCarrying(StackStates state) {
    // A character that is dressed at run time has no animator until then.
    if (setCarrying && characterAnimator) characterAnimator->SetCarrying(state != StackStates::Empty);
}

void StackerStateListener::OnStart() {
    idleStack->onStackStateChanged.Add(this, &StackerStateListener::Reload);
    Reload();
}

void StackerStateListener::Reload() {
    for (auto& [state, effects] : pairs) effects.SetActivity(state == idleStack->CurrentStackState());
}

void GoldenItemChecker::OnEnable() {
    ResourceGeneratorRewardWorld::EarnStateChanged.Add(this, &GoldenItemChecker::EarnStateChanged);
    stacker->onStackStateChanged.Add(this, &GoldenItemChecker::LoadStates);
    LoadStates();
}

void GoldenItemChecker::OnDisable() {
    // This event is static and does not end with the stacker, so it is removed whether or not the
    // stacker still exists.
    ResourceGeneratorRewardWorld::EarnStateChanged.Remove(this, &GoldenItemChecker::EarnStateChanged);
    if (stacker) stacker->onStackStateChanged.Remove(this, &GoldenItemChecker::LoadStates);
}

void GoldenItemChecker::EarnStateChanged(bool isEarning) {
    _disabled = isEarning;
    LoadStates();
}

void GoldenItemChecker::LoadStates() {
    // While a reward is being earned, the invoker keeps its last value; EarnStateChanged counts
    // again when that ends.
    if (_disabled) return;
    const auto count = std::ranges::count_if(stacker->allResItems, [this](engine::Ref<ResourceItem> item) {
        return std::count(currencies.begin(), currencies.end(), item->currency) > 0;
    });
    // Only landed items count: two matches among five give 2, and no match still passes 0.
    goldItemInvoker->SetActiveState(true, static_cast<float>(count));
}

}  // namespace game
