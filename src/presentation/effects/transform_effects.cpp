/*
 * Moves, scales, punches and shakes transforms. The toggleable effects get their enabled or
 * disabled data through RunTween and build a tween from it, and Timed adds that data's delay and
 * ease. Several effects first complete what is running on the target, so that two tweens do not
 * pull at the same value.
 */
#include "presentation/effects/transform_effects.h"

#include "engine/engine.h"

namespace game {
namespace {

namespace tween = engine::tween;
using engine::kOne;
using engine::kZero;

engine::Tween Timed(engine::Tween tween, const TweenVectorData& data) {
    return tween.Delay(data.delay).Ease(data.ease);
}

}  // namespace

// Only the world position is taken over; rotation and scale stay as they are.
void PositionSetEffect::PlayEffect() { target->SetPosition(enabledTransform->Position()); }
void PositionSetEffect::ResetEffect() { target->SetPosition(disabledTransform->Position()); }

void PositionTweenEffect::RunTween(const TweenVectorData& data) {
    Timed(tween::LocalMove(*target, data.vector, data.duration), data);
}

void PositionFromTweenEffect::RunTween(const TweenVectorData& data) {
    tween::CompleteSilentlyOf(*target);
    // The move begins at `from`, wherever the target stood before.
    Timed(tween::LocalMove(*target, data.vector, data.duration), data).From(from);
}

void TweenLocalMoveEffect::MoveToCurrent(const TweenVectorData& data) {
    tween::CompleteSilentlyOf(*target);
    if (setParent) {
        // The parent changes before the tweens are made, because a local zero then means the new
        // parent's own position and rotation.
        target->SetParent(data.target);
        Timed(tween::LocalJump(*target, kZero, data.power, 1, data.duration), data);
        Timed(tween::LocalRotate(*target, kZero, data.duration), data);
    } else {
        // The destination is read once, so a place that moves during the jump is not followed. As
        // a child, the target would move along with it.
        Timed(tween::Jump(*target, data.target->Position(), data.power, 1, data.duration), data);
        Timed(tween::Rotate(*target, data.target->EulerAngles(), data.duration), data);
    }
}

void TweenLocalMoveEffect::SetAnimated(bool state) {
    // A jump still running would otherwise move the target away from the pose set below.
    tween::CompleteSilentlyOf(*target);
    const auto place = (state ? enabledData : disabledData).target;
    if (setParent) {
        target->SetParent(place);
        // Passing the current local scale back in leaves it unchanged while position and rotation
        // are zeroed.
        target->SetLocalPose(kZero, engine::kIdentity, target->LocalScale());
    } else {
        target->SetPositionAndRotation(place->Position(), place->Rotation());
    }
}

void ScaleEffect::PlayEffect() { GetTransform().SetLocalScale(revert ? kZero : kOne); }
void ScaleEffect::ResetEffect() { GetTransform().SetLocalScale(revert ? kOne : kZero); }

void ScaleTweenEffect::RunTween(const TweenVectorData& data) {
    if (complete) tween::CompleteSilentlyOf(*target);
    Timed(tween::Scale(*target, data.vector, data.duration), data);
}

void ScaleFromTweenEffect::RunTween(const TweenVectorData& data) {
    tween::CompleteSilentlyOf(*target);
    Timed(tween::Scale(*target, data.vector, data.duration), data).From(from);
}

void PunchEffect::PlayEffect() {
    // Finishing the last punch first makes the new one start from the resting scale and not from
    // the middle of a swing.
    ResetEffect();
    tween::PunchScale(*target, kOne * punch, duration, vibrato, 1).Ease(ease).Delay(delay);
}

void PunchEffect::ResetEffect() { tween::CompleteSilentlyOf(*target); }

void ShakeEffect::PlayEffect() {
    ResetEffect();
    const engine::Vector3 shake = enabledData.vector;
    // A vector of (0.2, 10.7, 90.5) gives a strength of 0.2 on each axis, a vibrato of 10 and a
    // randomness of 90. The data's delay and ease are not used.
    tween::ShakePosition(GetTransform(), enabledData.duration, kOne * shake.x, engine::TruncateToInt(shake.y),
                         std::trunc(shake.z));
}

void ShakeEffect::ResetEffect() { tween::CompleteSilentlyOf(GetTransform()); }

}  // namespace game
