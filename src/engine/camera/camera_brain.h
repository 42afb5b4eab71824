#pragma once

#include <vector>

#include "engine/camera/virtual_camera.h"

namespace engine {

/// Drives the camera on its object from the virtual camera with the highest priority, blending when that changes.
/// A change of the camera's projection is blended too: the subject keeps its size at first.
class CameraBrain : public Component {
public:
    CameraBrain() { executionOrder = kEngineOrder; }

    float DefaultBlendTime() const { return _blendTime; }
    /// A change of camera is a cut if the time has been 0 at any moment since the brain's last update.
    void SetDefaultBlendTime(float seconds);

    /// Empty until the first update, and while there is no virtual camera.
    Ref<VirtualCamera> LiveCamera() const;
    bool IsBlending() const { return _takes.size() > 1; }

    /// Acts on the present priorities and poses at once, with no time passing.
    void ManualUpdate();

private:
    class Updater;

    /// A camera's time on screen. Each is blended over all before it, so a blend that is cut into stays smooth.
    struct Take {
        Ref<VirtualCamera> camera;
        CameraShot shot;  // The last one, should the camera go.
        float blendTime = 0.0f;
        float elapsed = 0.0f;
    };

    void OnEnable() override;
    void OnDisable() override;

    static void UpdateVirtualCameras(float seconds);
    static VirtualCamera* BestCamera();
    void Update(float seconds);
    void BridgeProjections();
    void Show(const CameraShot& shot);

    float _blendTime = 1.0f;
    bool _cutAllowed = false;
    bool _wasOrthographic = false;
    CameraShot _shown;
    std::vector<Take> _takes;
    ActiveList<CameraBrain> _listing;
};

}  // namespace engine
