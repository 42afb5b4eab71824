#pragma once

#include <vector>

#include "engine/world/component.h"

namespace engine {
class SplineFollower;
}

namespace game {

/// Stays at its target's position.
class TransformFollower : public engine::Component {
public:
    // Authored.
    engine::Ref<engine::Transform> target;
    /// Leaves its parent when it is created.
    bool setParentNull = false;

    void SetTarget(engine::Ref<engine::Transform> newTarget) { target = newTarget; }

private:
    void OnCreate() override;
    void OnAfterFrame() override;
};

/// Stays amid several points.
class AveragePositionFollower : public engine::Component {
public:
    // Authored.
    engine::Ref<engine::Transform> rotationTarget;  ///< Optional.
    std::vector<engine::Ref<engine::Transform>> points;
    /// Leaves its parent when it starts.
    bool setParentNull = true;
    engine::Vector3 offset = engine::kZero;
    /// Stays at the x where it was put, and follows the points only in height and depth.
    bool keepX = false;

    void Tick();

private:
    void OnStart() override;
    void OnFrame() override { Tick(); }
};

/// Marks an object that only moves with its parent.
class RelativeFollower : public engine::Component {
public:
    // Authored.
    bool ignoreTranslate = false;

    void TranslatePosition(float /*magnitude*/) {}
};

/// Drives the object tagged "Follower" along its spline, and turns as that does.
class MoveParent : public engine::Component {
public:
    // Authored.
    float followingDelay = 0;

private:
    void OnStart() override;
    void OnFrame() override;

    engine::Ref<engine::SceneObject> _followingObject;
    engine::Ref<engine::SplineFollower> _followingController;
};

}  // namespace game
