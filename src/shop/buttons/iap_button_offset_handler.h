#pragma once

#include "engine/world/component.h"
#include "foundation/scenes/scene_type.h"

namespace game {

/// Moves the group of shop buttons to where each level wants it.
class IAPButtonOffsetHandler : public engine::Component {
public:
    // Authored.
    engine::Ref<engine::Transform> target;

    void LoadOffset();

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnSceneStart(SceneType) { LoadOffset(); }
};

}  // namespace game
