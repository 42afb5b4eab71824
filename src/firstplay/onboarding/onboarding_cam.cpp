/*
 * Switches a virtual camera between a show's target and rest by its priority, 100 or -100, and
 * puts the default framing back at each switch.
 */
#include "firstplay/onboarding/onboarding_cam.h"

#include "engine/camera/virtual_camera.h"
#include "presentation/audio/sound_manager.h"

namespace game {
namespace {

constexpr int kPriority = 100;

}  // namespace

void OnboardingCam::Init() {
    // Has to come first, as SetTarget uses the camera and the default framing that are read here.
    LoadData();
    SetTarget(false, nullptr);
}

void OnboardingCam::LoadData() {
    _virtualCamera = GetComponent<engine::VirtualCamera>();
    _default = {_virtualCamera->body.followOffset, _virtualCamera->aim.trackedOffset};
}

void OnboardingCam::SetTarget(bool state, engine::Ref<engine::Transform> t) {
    _virtualCamera->follow = _virtualCamera->lookAt = t;
    LoadDefaultOffset();
    SoundManager::Instance()->PlaySound("camera");
    _virtualCamera->SetPriority(state ? kPriority : -kPriority);
}

void OnboardingCam::SetProperty(const CameraProperty& p) {
    _virtualCamera->body.followOffset = p.offset;
    _virtualCamera->aim.trackedOffset = p.trackedOffset;
}

}  // namespace game
