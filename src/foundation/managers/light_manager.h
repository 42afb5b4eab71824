#pragma once

#include "engine/render/material.h"
#include "foundation/core/singleton.h"

namespace engine {
class Light;
class ScreenTint;
}  // namespace engine

namespace game {

class SpotlightController;

/// Owns a level's sun and the look of day and night. While the player mines, the sun hangs on the camera's follower,
/// so that the shaft is lit from the viewer's side. Author it unrotated.
class LightManager : public KelvoStudio::Singleton<LightManager> {
public:
    // Authored.
    engine::Ref<engine::Light> light;
    engine::Ref<SpotlightController> spotlightController;
    engine::Ref<engine::ScreenTint> nightPostProcessVolume;
    engine::Ref<engine::ScreenTint> gettingCaughtPostProcessVolume;
    engine::Color dayLight;
    engine::Color nightLight;
    engine::MaterialPtr skybox;
    /// Shows `isDay`, whatever the clock announces.
    bool isDayOverride = false;
    bool isDay = false;

    void OnDayGonnaChange(bool day);
    void OnDayChanged(bool day);
    void SetDayValues(bool day, float duration);
    void SetNightWeight(float weight);
    /// Pulses the alarm tint until it is switched off.
    void SetGettingCaughtWeight(bool state);
    void SetActiveSpotlight(bool state, engine::Vector3 position);

    void SetDefault();
    void SetLightParentAndLocalRotation(engine::Transform& parent, engine::Quaternion rotation);
    void SetLightParent(engine::Transform& parent);
    /// Turns along with the camera's change of view.
    void SetLocalRotation(engine::Quaternion rotation);
    void SetRotation(engine::Quaternion rotation);

private:
    void RegisterInstance() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnMiningStatusChanged(bool isMining);
    void OnCameraRotated(engine::Transform& follower);

    engine::MaterialPtr _skyboxInstance;
    engine::Quaternion _defaultRotation;
};

}  // namespace game
