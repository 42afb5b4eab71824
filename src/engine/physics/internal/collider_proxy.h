#pragma once

#include <BulletCollision/BroadphaseCollision/btDbvt.h>

#include <memory>
#include <optional>

#include "engine/physics/collider.h"
#include "engine/physics/internal/filter.h"
#include "engine/physics/internal/narrow_phase.h"
#include "engine/physics/internal/shape.h"
#include "engine/world/scene_object.h"

class btCollisionObject;

namespace engine::physics {

class BodyProxy;
class PhysicsWorld;

/// What the physics world keeps for an enabled collider. Each is a leaf of the query tree. A solid one is also in
/// the simulation: as a part of its dynamic body, or else as an obstacle of its own.
class ColliderProxy : public Filter {
public:
    ColliderProxy(PhysicsWorld& world, Collider& collider, uint64_t id);
    ~ColliderProxy();

    /// Rises in order of enabling, and is never used again.
    uint64_t Id() const { return _id; }
    Collider& GetCollider() const { return _collider; }
    BodyProxy* Body() const { return _body; }
    bool IsTrigger() const { return _collider.IsTrigger(); }
    bool IsObstacle() const { return _obstacle != nullptr; }
    const Shape& GetShape() const { return *_shape; }
    Placed Place() const { return {_shape->Get(), _pose}; }
    const btDbvtVolume& Volume() const { return _leaf->volume; }

    /// Catches up with the collider and its object.
    void Sync() {
        if (_isStale || _transform.Version() != _seenVersion || _object.Layer() != _seenLayer) Refresh();
    }

    /// Has the next Sync look at its body and its layers again.
    void MarkStale() { _isStale = true; }
    /// Has the next Sync build its shape anew too.
    void MarkReshaped() { _isStale = _isReshaped = true; }
    void LeaveBody();

    /// Whether its overlaps may differ from those found in the last step. The world lists those that have.
    bool HasChanged() const { return _hasChanged; }
    void ClearChanged() { _hasChanged = false; }

private:
    void Refresh();
    void Withdraw();
    void Enrol();
    void Move(const btTransform& pose);
    void FollowInTriggerTree(bool leafHasMoved);

    PhysicsWorld& _world;
    Collider& _collider;
    const Transform& _transform;
    const SceneObject& _object;
    uint32_t _seenVersion = 0;
    int _seenLayer = 0;
    bool _isStale = true;
    bool _isReshaped = true;
    bool _hasChanged = true;

    uint64_t _id;
    BodyProxy* _body = nullptr;
    std::optional<Shape> _shape;
    btTransform _pose = btTransform::getIdentity();
    btDbvtNode* _leaf = nullptr;
    /// Only while it is a trigger.
    btDbvtNode* _triggerLeaf = nullptr;
    std::unique_ptr<btCollisionObject> _obstacle;
};

}  // namespace engine::physics
