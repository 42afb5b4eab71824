/*
 * Chooses among the virtual cameras and moves the real one. In the Cameras phase, the virtual
 * cameras first bring their shots up to date, then each active brain finds the best one and keeps
 * a stack of takes, oldest first. The takes are folded into a single shot, which Show writes to
 * the object and its camera. Takes that are fully covered by a later one are dropped, so more than
 * one take means that a blend is running.
 */
#include "engine/camera/camera_brain.h"

#include <cmath>
#include <utility>

#include "engine/core/time.h"
#include "engine/world/transform.h"
#include "engine/world/world.h"

namespace engine {
namespace {

// Both projections' values are blended, whichever is in use, which is why BridgeProjections has to
// fill in the one that was idle.
Lens Mix(const Lens& from, const Lens& to, float t) {
    return {Lerp(from.fieldOfView, to.fieldOfView, t), Lerp(from.orthographicSize, to.orthographicSize, t),
            Lerp(from.nearClip, to.nearClip, t), Lerp(from.farClip, to.farClip, t)};
}

CameraShot Mix(const CameraShot& from, const CameraShot& to, float t) {
    CameraShot shot{.position = Lerp(from.position, to.position, t),
                    .rotation = Slerp(from.rotation, to.rotation, t),
                    .subject = std::nullopt,
                    .lens = Mix(from.lens, to.lens, t),
                    .shakeOffset = Lerp(from.shakeOffset, to.shakeOffset, t),
                    .shakeAngles = Lerp(from.shakeAngles, to.shakeAngles, t)};
    // Between two aimed shots, the subject stays in the middle of the picture.
    if (from.subject && to.subject) {
        shot.subject = Lerp(*from.subject, *to.subject, t);
        const Vector3 sight = *shot.subject - shot.position;
        // Within 0.01 of the subject the direction means little, so the slerped rotation stays.
        // Otherwise its up axis is passed on, which carries the roll of the two shots through the
        // blend.
        if (SqrLength(sight) > 1e-4f) shot.rotation = LookRotation(sight, shot.rotation * kUp);
    }
    return shot;
}

}  // namespace

class CameraBrain::Updater : public System {
    void Run(Phase phase) override {
        if (phase != Phase::Cameras) return;
        // This has to come before the brains, or they would show the shots of the previous frame.
        UpdateVirtualCameras(Time::Delta());
        for (CameraBrain* brain : ActiveList<CameraBrain>::All()) brain->Update(Time::Delta());
    }
};

void CameraBrain::SetDefaultBlendTime(float seconds) {
    _blendTime = seconds;
    _cutAllowed = _cutAllowed || seconds <= 0.0f;
}

Ref<VirtualCamera> CameraBrain::LiveCamera() const {
    const Ref<VirtualCamera> camera = _takes.empty() ? Ref<VirtualCamera>() : _takes.back().camera;
    // The newest take may belong to a camera that has since been disabled or is gone; neither
    // counts as live.
    return camera && camera->IsActiveAndEnabled() ? camera : Ref<VirtualCamera>();
}

void CameraBrain::ManualUpdate() {
    // With no time passing, a damped camera stays where it was unless Snap was called. Running
    // blends don't advance either.
    UpdateVirtualCameras(0.0f);
    Update(0.0f);
}

void CameraBrain::OnEnable() {
    // The result is not needed; the call is there to have the system in the world.
    World::Get<Updater>();
    _listing.Set(this, true);
}

void CameraBrain::OnDisable() {
    _listing.Set(this, false);
    // Without takes, the first update after enabling cuts instead of blending from an old picture.
    _takes.clear();
}

void CameraBrain::UpdateVirtualCameras(float seconds) {
    for (VirtualCamera* camera : ActiveList<VirtualCamera>::All()) camera->Update(seconds);
}

VirtualCamera* CameraBrain::BestCamera() {
    VirtualCamera* best = nullptr;
    for (VirtualCamera* camera : ActiveList<VirtualCamera>::All()) {
        if (!best || camera->Outranks(*best)) best = camera;
    }
    return best;
}

void CameraBrain::Update(float seconds) {
    // The flag is used up even if no camera is found below. With no takes there is nothing to
    // blend from, so the first one cuts too.
    const bool cut = std::exchange(_cutAllowed, false) || _takes.empty();
    VirtualCamera* best = BestCamera();
    // The real camera then stays as it was last shown.
    if (!best) return;
    BridgeProjections();
    // Only the newest take is compared, so a camera that wins again in the middle of a blend gets
    // a second take: A, B, A.
    if (_takes.empty() || _takes.back().camera != best) _takes.push_back({best, {}, cut ? 0.0f : _blendTime});

    CameraShot shot;
    std::size_t firstShowing = 0;
    // The oldest take is always full: it started with a blend time of 0, or was full when those
    // before it were erased. So the default shot above never shows through.
    for (std::size_t i = 0; i < _takes.size(); ++i) {
        Take& take = _takes[i];
        take.elapsed += seconds;
        if (take.camera) take.shot = take.camera->Shot();
        const bool full = Time::HasElapsed(take.elapsed, take.blendTime);
        if (full) firstShowing = i;
        shot = full ? take.shot : Mix(shot, take.shot, SmoothStep(0.0f, 1.0f, take.elapsed / take.blendTime));
    }
    // With A, a full B and a half-blended C, A goes while B stays as the ground for C.
    _takes.erase(_takes.begin(), _takes.begin() + firstShowing);
    Show(shot);
}

void CameraBrain::BridgeProjections() {
    const Ref<Camera> camera = GetComponent<Camera>();
    // The exchange records the projection even when the next line gives up, so a change is noticed
    // only once.
    if (!camera || std::exchange(_wasOrthographic, camera->orthographic) == camera->orthographic) return;
    if (_takes.empty() || !_shown.subject) return;

    // The lens has a value for each projection, and the one that was not in use may be anything.
    CameraShot still = _shown;
    const float distance = Distance(still.position, *still.subject);
    if (camera->orthographic) {
        // Matches the size at the subject's distance: at 10 units, a field of view of 60 degrees
        // gives 5.77. The other branch is the inverse and turns 5.77 back into 60.
        still.lens.orthographicSize = distance * std::tan(glm::radians(still.lens.fieldOfView / 2));
    } else {
        still.lens.fieldOfView = 2 * glm::degrees(std::atan2(still.lens.orthographicSize, distance));
    }
    // This one still replaces all takes. It has no camera, so Update sees a change and blends the
    // best camera in over it.
    _takes = {{nullptr, still}};
}

void CameraBrain::Show(const CameraShot& shot) {
    // Kept without the shake, which is added only to the transform, so that bridging measures from
    // the steady position.
    _shown = shot;
    GetTransform().SetPositionAndRotation(shot.position + shot.rotation * shot.shakeOffset,
                                          shot.rotation * Euler(shot.shakeAngles));
    if (const Ref<Camera> camera = GetComponent<Camera>()) camera->lens = shot.lens;
}

}  // namespace engine
