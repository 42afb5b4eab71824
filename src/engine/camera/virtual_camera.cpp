/*
 * Works out the shot that each virtual camera offers. Update moves the object beside its follow
 * target, turns it to the look-at target, then copies the pose into the shot and adds the shake
 * separately. Damping starts from the previous shot, so the shot is both the result and the
 * memory. Priority, and then the latest claim, decides which camera the brain prefers.
 */
#include "engine/camera/virtual_camera.h"

#include <cmath>
#include <utility>

#include "engine/world/transform.h"

namespace engine {
namespace {

constexpr float kShakesPerSecond = 14.0f;
constexpr float kShakeDistance = 0.08f;
constexpr float kShakeDegrees = 0.6f;

/// Closes all but a hundredth of the gap in `damping` seconds, at any frame rate.
Vector3 Damp(Vector3 from, Vector3 to, float damping, float seconds) {
    // With a gap of 10 and a damping of 0.5, 0.1 is left after half a second, whether in one step
    // or in two that each leave a tenth.
    return damping > 0.0f ? Lerp(to, from, std::pow(0.01f, seconds / damping)) : to;
}

Vector3 Wobble(float time, float row) {
    const auto channel = [time](float y) { return PerlinNoise(time, y) * 2.0f - 1.0f; };
    // Each axis reads its own row of the noise, so they don't move in step. Offset and angles
    // start 20 rows apart for the same reason.
    return {channel(row + 0.37f), channel(row + 7.61f), channel(row + 13.29f)};
}

}  // namespace

void VirtualCamera::SetPriority(int priority) {
    // Setting the same priority again makes no new claim, so it can't take the picture from an
    // equal.
    if (std::exchange(_priority, priority) != priority) _claim = ++_claimsSoFar;
}

void VirtualCamera::OnEnable() {
    _listing.Set(this, true);
    _claim = ++_claimsSoFar;
    // The shot may be left from before the camera was disabled, and damping would glide in from
    // there.
    Snap();
}

void VirtualCamera::OnDisable() { _listing.Set(this, false); }

bool VirtualCamera::Outranks(const VirtualCamera& other) const {
    // Claims come from one shared counter, so two enabled cameras never tie.
    return _priority != other._priority ? _priority > other._priority : _claim > other._claim;
}

void VirtualCamera::Update(float seconds) {
    Transform& eye = GetTransform();
    const bool damped = std::exchange(_settled, true);

    if (follow) {
        // The position comes first, because the turn below depends on where the eye is.
        eye.SetPosition(
            Damp(_shot.position, Beside(*follow, body.followOffset), damped ? body.damping : 0.0f, seconds));
    }
    if (lookAt) {
        const Vector3 wanted = Beside(*lookAt, aim.trackedOffset);
        // The subject point is damped, not the rotation. A target that has just been set has no
        // earlier point, so the camera turns to it at once.
        _shot.subject = Damp(_shot.subject.value_or(wanted), wanted, damped ? aim.damping : 0.0f, seconds);
        eye.LookAt(*_shot.subject);
    } else {
        _shot.subject.reset();
    }

    // Read back from the transform, so that without targets the shot follows the object's own
    // pose.
    _shot.position = eye.Position();
    _shot.rotation = eye.Rotation();
    _shot.lens = lens;
    Shake(seconds);
}

Vector3 VirtualCamera::Beside(const Transform& target, Vector3 offset) const {
    if (body.binding == Binding::TargetRotation) offset = target.Rotation() * offset;
    // Only the heading counts: a target that pitches or rolls doesn't tilt the offset.
    if (body.binding == Binding::TargetHeading) offset = LookRotation(ProjectOnPlane(target.Forward(), kUp)) * offset;
    return target.Position() + offset;
}

void VirtualCamera::Shake(float seconds) {
    // Cleared first, so that no shake is left over once the gain drops to 0.
    _shot.shakeOffset = _shot.shakeAngles = kZero;
    if (noise.amplitudeGain == 0.0f) return;
    _noiseTime += seconds * kShakesPerSecond * noise.frequencyGain;
    _shot.shakeOffset = Wobble(_noiseTime, 0.0f) * (kShakeDistance * noise.amplitudeGain);
    _shot.shakeAngles = Wobble(_noiseTime, 20.0f) * (kShakeDegrees * noise.amplitudeGain);
}

}  // namespace engine
