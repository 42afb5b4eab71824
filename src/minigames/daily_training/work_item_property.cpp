/*
 * Passes the state and pace of the work on to props, either as animator parameters or as a
 * scrolling texture. Most of it waits to be called through SetWorking and SetWorkSpeed, while
 * PlayerWorkListener calls itself from the static events of CharacterAnimator. FighterWorkHandler
 * adds a timer that restarts itself for as long as the work lasts.
 */
#include "minigames/daily_training/work_item_property.h"

#include <cmath>

#include "engine/animation/animator.h"
#include "engine/engine.h"
#include "engine/render/mesh_renderer.h"
#include "foundation/timers/timer_element.h"
#include "idle/characters/character_animator.h"

namespace game {

void WorkItemAnimator::SetWorking(bool state) {
    for (const engine::Ref<engine::Animator>& animator : animators) {
        if (animator) animator->SetBool(IsWorkingId, state);
    }
}

void WorkItemAnimator::SetWorkSpeed(float speed) {
    for (const engine::Ref<engine::Animator>& animator : animators) {
        if (animator) animator->SetFloat(WorkSpeedId, speed);
    }
}

void WorkItemAnimator::TriggerAnim() {
    for (const engine::Ref<engine::Animator>& animator : animators) {
        if (animator) animator->SetTrigger(AnimId);
    }
}

void FighterWorkHandler::OnStart() {
    if (timer) timer->onTimerFinished.Add(this, &FighterWorkHandler::OnTimerFinished);
}

void FighterWorkHandler::OnDestroy() {
    if (timer) timer->onTimerFinished.Remove(this, &FighterWorkHandler::OnTimerFinished);
}

void FighterWorkHandler::SetWorking(bool state) {
    // The animators get the flag even without a timer; just the random moves need one.
    WorkItemAnimator::SetWorking(state);
    if (!timer) return;
    if (state) {
        StartTimer();
    } else {
        timer->FinishTimer(false);
    }
}

void FighterWorkHandler::OnTimerFinished() {
    TriggerAnim();
    // Each finished pause starts the next with a new random length, so the moves go on until
    // SetWorking(false) ends the chain.
    StartTimer();
}

void FighterWorkHandler::StartTimer() { timer->StartTimer(engine::Random::Range(actionDuration.x, actionDuration.y)); }

void PlayerWorkListener::OnEnable() {
    // The events tell of later changes, so the current state is fetched first to catch up with
    // what happened while this was disabled.
    Apply();
    CharacterAnimator::OnIsWorkingSet.Add(this, &PlayerWorkListener::OnIsWorkingSet);
    CharacterAnimator::OnWorkSpeedSet.Add(this, &PlayerWorkListener::OnWorkSpeedSet);
}

void PlayerWorkListener::OnDisable() {
    CharacterAnimator::OnIsWorkingSet.Remove(this, &PlayerWorkListener::OnIsWorkingSet);
    CharacterAnimator::OnWorkSpeedSet.Remove(this, &PlayerWorkListener::OnWorkSpeedSet);
}

void PlayerWorkListener::OnIsWorkingSet(bool) { Apply(); }
void PlayerWorkListener::OnWorkSpeedSet(float) { Apply(); }

// The stored speed, not the clamped one that the event carries.
void PlayerWorkListener::Apply() {
    WorkItemAnimator::SetWorking(CharacterAnimator::IsPlayerWorking);
    WorkItemAnimator::SetWorkSpeed(CharacterAnimator::PlayerWorkSpeed);
}

// The speed is copied here, so one set through the vector overload counts from the next
// SetWorking(true), while the multipliers are read every frame. Stopping leaves the texture where
// it is.
void TextureOffsetSetter::SetWorking(bool state) { _currentSpeed = state ? speed : engine::Vector2(0); }

engine::Vector2 TextureOffsetSetter::Advance(engine::Vector2 offset, engine::Vector2 step) {
    const auto wrap = [](float value) {
        // fmod keeps the sign of its input: 1.25 gives 0.25, but -0.25 stays -0.25 and needs the 1
        // added to become 0.75. Wrapping keeps the offset small, so that adding a tiny step to it
        // does not lose precision over a long run.
        const float rest = std::fmod(value, 1.0f);
        return rest < 0 ? rest + 1 : rest;
    };
    const engine::Vector2 moved = offset + step;
    return {wrap(moved.x), wrap(moved.y)};
}

void TextureOffsetSetter::OnFrame() {
    if (!meshRenderer || meshRenderer->MaterialCount() <= index) return;
    if (_currentSpeed == engine::Vector2(0)) return;
    engine::Material& material = *meshRenderer->OwnMaterial(index);
    material.textureOffset = Advance(material.textureOffset, _currentSpeed * multiplier * multiplier2);
}

}  // namespace game
