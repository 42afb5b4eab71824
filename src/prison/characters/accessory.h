#pragma once

#include "engine/world/component.h"

namespace game {

enum class AccessoryType { None, Baton, Flashlight };

/// Something that a character holds, with a stand-by model for while it is put away.
class Accessory : public engine::Component {
public:
    // Authored.
    AccessoryType type = AccessoryType::None;
    engine::Ref<engine::SceneObject> actualModel;
    engine::Ref<engine::SceneObject> fakeModel;

    /// True takes it out.
    void SetModelState(bool state);
    virtual void Action(bool /*state*/) {}
};

/// Keeps its beam on the player while its action is on.
class Flashlight : public Accessory {
public:
    // Authored.
    /// The beam's pivot.
    engine::Ref<engine::Transform> light;

    void Action(bool state) override;

private:
    void OnEnable() override;
    void OnFrame() override;

    bool _isActive = false;
    engine::Vector3 _rotation = engine::kZero;
    engine::Ref<engine::Transform> _target;
};

}  // namespace game
