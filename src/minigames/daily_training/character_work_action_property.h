#pragma once

#include <functional>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/math/math.h"
#include "engine/tween/tween.h"

namespace engine {
class Transform;
}

namespace game {

class WorkItemProperty;
struct QuestWorkGroup;

/// Where a character stands at a work station, how it jumps onto the station, and which props follow its work.
/// Held by the training stations and the gym's machines.
struct CharacterWorkActionProperty {
    /// With whether the station has an offset of its own, and that offset.
    inline static engine::Event<bool, engine::Vector3> OnCameraValueUpdated;

    /// The stand point: the arrow points here, and the player is put back here on leaving.
    engine::Ref<engine::Transform> snap;
    /// Where the player works.
    engine::Ref<engine::Transform> target;
    /// Jumps happen only when set.
    bool jumpEnabled = false;
    /// The work camera's follow offset while the station is taken.
    bool useCustomOffset = false;
    engine::Vector3 customOffset = engine::kZero;
    /// Jump height.
    float power = 1;
    /// Of the jump and of the turn, in seconds.
    float duration = 0.35f;
    engine::Turn mode = engine::Turn::Shortest;
    /// Follow the working state and speed.
    std::vector<engine::Ref<WorkItemProperty>> properties;

    void Init(const QuestWorkGroup& group);
    /// Lowers both points by the offset's height, to undo a platform's lift.
    void LoadOffset(engine::Vector3 offset);

    void JumpTarget(engine::Transform& t, std::function<void()> onComplete = {});
    void JumpSnap(engine::Transform& t, std::function<void()> onComplete = {});
    /// Without `jumpEnabled` nothing moves and nothing is called back. Otherwise any running tween of `t` is
    /// finished first; then it hops onto the point and turns to its facing over `duration`.
    void JumpTarget(engine::Transform& t, engine::Transform& point, std::function<void()> onComplete = {});
    /// Puts the level's player back on the stand point.
    void SnapToDefault();

    void SetWorking(bool state);
    void SetWorkSpeed(float speed);
    /// Off stops the props; on reports the camera offset.
    void SetAction(bool state);

    engine::Ref<engine::Transform> SnapTransform() const { return snap; }
    engine::Vector3 SnapPosition() const;
};

}  // namespace game
