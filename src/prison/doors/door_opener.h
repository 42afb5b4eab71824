#pragma once

#include "engine/world/component.h"

namespace engine {
class Animator;
class CameraBrain;
class VirtualCamera;
}  // namespace engine

namespace game {

class Popup;

/// A work room's door. It opens for the player, and may show a close view and a popup while he is there.
class DoorOpener : public engine::Component {
public:
    enum class OpenerType { AnimatedOnly, AnimatedWithCam, AnimatedWithCamAndUI, Custom };
    enum class AnimationType { Type1, Type2, Type3 };
    enum class UIType { HireUI, UpgradeUI };

    // Authored. The animator is on the same object.
    OpenerType openerType = OpenerType::AnimatedOnly;
    AnimationType animationType = AnimationType::Type1;
    UIType uiType = UIType::HireUI;
    /// The popup shows only while this is active.
    engine::Ref<engine::Transform> target;
    float cameraChangeSpeed = 0.5f;
    engine::Ref<engine::VirtualCamera> lookerCamera;
    engine::Ref<engine::CameraBrain> cameraBrain;
    engine::Ref<Popup> hireUI, upgradeUI;

private:
    void OnStart() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
    bool HasCamera() const;
    bool HasPopup() const;
    Popup& ChosenPopup() const;

    engine::Ref<engine::Animator> _animator;
};

}  // namespace game
