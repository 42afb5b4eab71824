#pragma once

#include "engine/world/asset.h"
#include "presentation/camera/custom_camera_controller.h"

namespace game {

struct MiningCameraShowGroup {
    /// Serves as a field of view and as an orthographic size.
    float target = 0;
    float lerpSpeed = 0;
    /// How far below the target an empty stamina bar pulls the field of view.
    float offset = 0;
};

class MiningCameraData : public engine::Asset {
public:
    MiningCameraShowGroup defaultGroup;
    MiningCameraShowGroup popupGroup;
    /// The orthographic size at empty and at full stamina.
    float min = 5;
    float max = 7;

    const MiningCameraShowGroup& GetGroup(bool isPopup) const { return isPopup ? popupGroup : defaultGroup; }
};

/// The view into the mine. It closes in as the player tires, and while a power-up is offered.
class MiningCameraController : public CustomCameraController {
public:
    // Authored.
    engine::Ref<MiningCameraData> data;

    int Order() const override { return CameraOrder::MiningCameraOrder; }
    void Init();
    const MiningCameraShowGroup& GetShowGroupData() const { return data->GetGroup(_isMiningPopupOpen); }

private:
    void OnEnable() override;
    void OnDisable() override;
    void StaminaUpdated(float current, float max);
    void OnPopupStateChanged(bool isActive);
    void AimAtStamina(float current, float max);
    void LerpFov();

    bool _isMiningPopupOpen = false;
    /// The view is zooming back after the offer.
    bool _locked = false;
    float _remappedValue = 10;
};

}  // namespace game
