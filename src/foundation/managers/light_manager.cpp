/*
 * Blends sky, night tint and sun colour when the day cycle announces a change, and moves the sun
 * between this object and the camera's follower as mining starts and ends. Both jobs are driven by
 * static events, which are subscribed only while the component is enabled. Changes run as tweens,
 * and those that can be interrupted carry an id by which the next call kills them.
 */
#include "foundation/managers/light_manager.h"

#include "engine/render/light.h"
#include "engine/render/screen_tint.h"
#include "engine/render/sky.h"
#include "engine/tween/tween.h"
#include "foundation/settings/game_settings.h"
#include "presentation/camera/camera_manager.h"
#include "presentation/effects/spotlight_controller.h"
#include "prison/day_cycle/day_cycle_manager.h"
#include "prison/player/player_brain.h"

namespace game {
namespace {

namespace tween = engine::tween;
using engine::material_property::kSkyTransition;

constexpr float kDayChangeDuration = 5;
constexpr float kOverrideDuration = 0.2f;
constexpr float kCaughtPulseDuration = 0.5f;
constexpr float kCaughtFadeDuration = 1;

const MiningSettings& Mining() { return GameSettings::Current()->miningSettings; }

}  // namespace

void LightManager::RegisterInstance() {
    Singleton::RegisterInstance();
    // The transition value is written to this copy, so the authored material keeps its own.
    _skyboxInstance = std::make_shared<engine::Material>(*skybox);
    engine::SetSkybox(_skyboxInstance);
    // Read before any event can hang the sun on the follower, because SetDefault returns to this
    // value.
    _defaultRotation = light->GetTransform().Rotation();
}

void LightManager::OnEnable() {
    PlayerBrain::OnMiningStatusChanged.Add(this, &LightManager::OnMiningStatusChanged);
    CameraManager::onCameraRotated.Add(this, &LightManager::OnCameraRotated);
    DayCycleManager::onDayGonnaChange.Add(this, &LightManager::OnDayGonnaChange);
}

void LightManager::OnDisable() {
    PlayerBrain::OnMiningStatusChanged.Remove(this, &LightManager::OnMiningStatusChanged);
    CameraManager::onCameraRotated.Remove(this, &LightManager::OnCameraRotated);
    DayCycleManager::onDayGonnaChange.Remove(this, &LightManager::OnDayGonnaChange);
}

void LightManager::OnDayGonnaChange(bool day) {
    // With isDayOverride set and isDay false, an announced day still shows night, and gets there
    // in 0.2 seconds instead of 5.
    SetDayValues(isDayOverride ? isDay : day, isDayOverride ? kOverrideDuration : kDayChangeDuration);
}

void LightManager::OnDayChanged(bool day) { SetDayValues(day, kDayChangeDuration); }

void LightManager::SetDayValues(bool day, float duration) {
    const float night = day ? 0 : 1;
    const auto getSky = [this] { return _skyboxInstance->GetFloat(kSkyTransition); };
    const auto setSky = [this](float value) { _skyboxInstance->SetFloat(kSkyTransition, value); };
    const auto getColor = [this] { return light->color; };
    const auto setColor = [this](engine::Color color) { light->color = color; };

    // Sky and colour start from what is shown now, so a change that comes in the middle of another
    // has no jump in them. The night weight runs from the opposite end instead: 0 to 1 for night,
    // 1 to 0 for day.
    tween::Float(this, getSky, setSky, night, duration);
    tween::Between(this, 1 - night, night, duration, [this](float weight) { SetNightWeight(weight); });
    tween::Tint(this, getColor, setColor, day ? dayLight : nightLight, duration);
}

void LightManager::SetNightWeight(float weight) { nightPostProcessVolume->weight = weight; }

void LightManager::SetGettingCaughtWeight(bool state) {
    engine::ScreenTint& volume = *gettingCaughtPostProcessVolume;
    const auto setWeight = [&volume](float weight) { volume.weight = weight; };

    // The pulse never ends by itself, so it has to be killed here, or it would go on writing the
    // weight against the fade.
    tween::Kill(volume);
    if (!state) {
        tween::Between(&volume, 1, 0, kCaughtFadeDuration, setWeight).Id(volume);
        return;
    }
    // Rises from 0 to 1 in half a second and falls back in the next, over and over, until a later
    // call kills it by its id.
    tween::Between(&volume, 0, 1, kCaughtPulseDuration, setWeight)
        .Ease(engine::Ease::Linear)
        .Loops(engine::Tween::kForever, engine::Loop::Yoyo)
        .Id(volume);
}

void LightManager::SetActiveSpotlight(bool state, engine::Vector3 position) {
    spotlightController->SetActiveSpotlight(state, position);
}

void LightManager::OnMiningStatusChanged(bool isMining) {
    if (isMining) {
        // Takes the follower at once, without waiting for the camera's next rotation event.
        OnCameraRotated(*CameraManager::Instance()->cameraFollower);
    } else {
        SetDefault();
    }
}

void LightManager::OnCameraRotated(engine::Transform& follower) {
    SetLightParentAndLocalRotation(follower, Mining().lightRotation);
}

void LightManager::SetDefault() { SetLightParentAndLocalRotation(GetTransform(), _defaultRotation); }

void LightManager::SetLightParentAndLocalRotation(engine::Transform& parent, engine::Quaternion rotation) {
    // The parent comes first, because the rotation that follows is meant in the new parent's
    // space.
    SetLightParent(parent);
    SetLocalRotation(rotation);
}

void LightManager::SetLightParent(engine::Transform& parent) {
    light->GetTransform().SetParent(&parent);
    light->GetTransform().SetLocalPosition(engine::kZero);
}

void LightManager::SetLocalRotation(engine::Quaternion rotation) {
    // A turn that is still running is dropped, so that two tweens never steer the sun's rotation
    // together.
    tween::Kill(GetObject());
    tween::LocalRotate(light->GetTransform(), engine::EulerAngles(rotation), Mining().cameraChangeDuration)
        .Id(GetObject());
}

// Acts at once and in world space, where SetLocalRotation tweens in the parent's space.
void LightManager::SetRotation(engine::Quaternion rotation) { light->GetTransform().SetRotation(rotation); }

}  // namespace game
