#pragma once

#include "engine/world/component.h"

namespace game {

/// A billboard: it faces away from its target, which is the level's camera unless one is given.
class TargetLooker : public engine::Component {
public:
    // Authored.
    engine::Ref<engine::Transform> target;
    bool hideRendererWhenClose = false;
    float closingDistance = 2.5f;
    // Each keeps only that Euler angle.
    bool lockX = false;
    bool lockY = false;
    bool lockZ = false;

    void SetTarget(engine::Ref<engine::Transform> newTarget) { target = newTarget; }

private:
    void OnStart() override;
    void OnAfterFrame() override;
    void KeepOnlyAngle(engine::Vector3 axis);
};

}  // namespace game
