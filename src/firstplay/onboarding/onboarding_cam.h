#pragma once

#include "engine/world/component.h"

namespace engine {
class VirtualCamera;
}

namespace game {

/// How a target is framed.
struct CameraProperty {
    engine::Vector3 offset;
    engine::Vector3 trackedOffset;
};

/// The virtual camera on its object, as a show uses it. While it is on it outranks every other camera.
class OnboardingCam : public engine::Component {
public:
    void Init();
    /// Takes the present framing as the default.
    void LoadData();
    void SetTarget(bool state, engine::Ref<engine::Transform> t);
    void LoadDefaultOffset() { SetProperty(_default); }
    /// Holds until the next target.
    void SetProperty(const CameraProperty& p);

private:
    engine::Ref<engine::VirtualCamera> _virtualCamera;
    CameraProperty _default;
};

}  // namespace game
