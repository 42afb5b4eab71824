/*
 * Moves a character between a station's two points and hands its working state and speed to the
 * station's props. Init lowers the points once to fit the work group's height; every jump then
 * ends in the overload that takes a point. SetAction only stops props or reports the camera
 * offset, so starting the props takes a separate SetWorking(true).
 */
#include "minigames/daily_training/character_work_action_property.h"

#include "engine/engine.h"
#include "foundation/levels/level_references.h"
#include "minigames/daily_training/daily_quest_references.h"
#include "minigames/daily_training/work_item_property.h"
#include "prison/player/player_brain.h"

namespace game {

void CharacterWorkActionProperty::Init(const QuestWorkGroup& group) { LoadOffset(group.areaOffset); }

void CharacterWorkActionProperty::LoadOffset(engine::Vector3 offset) {
    // The loop copies the refs, but it moves the transforms they point to. Each call subtracts
    // again: with an offset height of 2, a point at local height 3 goes to 1, and a second call
    // puts it at -1.
    for (const engine::Ref<engine::Transform>& point : {snap, target}) {
        if (point) point->SetLocalPosition(point->LocalPosition() - engine::Vector3(0, offset.y, 0));
    }
}

void CharacterWorkActionProperty::JumpTarget(engine::Transform& t, std::function<void()> onComplete) {
    JumpTarget(t, *target, std::move(onComplete));
}

void CharacterWorkActionProperty::JumpSnap(engine::Transform& t, std::function<void()> onComplete) {
    JumpTarget(t, *snap, std::move(onComplete));
}

void CharacterWorkActionProperty::JumpTarget(engine::Transform& t, engine::Transform& point,
                                             std::function<void()> onComplete) {
    if (!jumpEnabled) return;
    engine::tween::CompleteOf(t);
    // The point's position is read once, at the start, so a point that moves during the hop is not
    // followed.
    const engine::Tween jump = engine::tween::Jump(t, point.Position(), power, 1, duration);
    if (onComplete) jump.OnComplete(&t, std::move(onComplete));
    engine::tween::Rotate(t, point.EulerAngles(), duration, mode);
}

void CharacterWorkActionProperty::SnapToDefault() {
    if (!snap || !LevelReferences::HasInstance()) return;
    const engine::Ref<PlayerBrain> player = LevelReferences::Instance()->playerBrain;
    if (player) player->Snap(*snap);
}

void CharacterWorkActionProperty::SetWorking(bool state) {
    for (const engine::Ref<WorkItemProperty>& property : properties) {
        if (property) property->SetWorking(state);
    }
}

void CharacterWorkActionProperty::SetWorkSpeed(float speed) {
    for (const engine::Ref<WorkItemProperty>& property : properties) {
        if (property) property->SetWorkSpeed(speed);
    }
}

void CharacterWorkActionProperty::SetAction(bool state) {
    if (!state) return SetWorking(false);
    OnCameraValueUpdated.Raise(useCustomOffset, customOffset);
}

engine::Vector3 CharacterWorkActionProperty::SnapPosition() const { return snap->Position(); }

}  // namespace game
