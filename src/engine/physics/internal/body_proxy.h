#pragma once

#include <BulletCollision/CollisionShapes/btCompoundShape.h>
#include <BulletDynamics/Dynamics/btRigidBody.h>

#include <optional>
#include <vector>

#include "engine/physics/internal/bullet_math.h"
#include "engine/physics/internal/pose_smoother.h"
#include "engine/physics/rigidbody.h"

namespace engine::physics {

class ColliderProxy;
class PhysicsWorld;

/// What the physics world keeps for an enabled Rigidbody. The component and its transform hold the state: it is
/// loaded into the simulation before each step and stored back afterwards. A kinematic body stays out of the
/// simulation, and serves only as something for joints to hang on.
class BodyProxy {
public:
    BodyProxy(PhysicsWorld& world, Rigidbody& component);
    ~BodyProxy();

    static BodyProxy* Of(const Rigidbody* component) { return component ? component->_proxy : nullptr; }

    Rigidbody& GetComponent() const { return _component; }
    btRigidBody& Simulated() { return _body; }
    PoseSmoother& Smoother() { return _smoother; }
    bool IsDynamic() const { return _isDynamic; }

    void Add(ColliderProxy& collider);
    void Remove(ColliderProxy& collider);

    /// Takes up a change between kinematic and dynamic, and moves a kinematic body.
    void BeginStep();
    /// Holds for this step. A null partner is the world.
    void HangOn(BodyProxy* partner, float massRatio);
    void Load();
    /// Corrects what the simulation has done with a dynamic body.
    void Settle();
    /// Whether it moved the transform.
    bool Store();
    void EndStep();

private:
    void LeaveSimulation();
    void Rebuild();
    bool PartsHaveMoved(const btTransform& objectPose) const;
    void LoadMass();
    void FindHeldAxes();
    void LoadVelocities();
    btVector3 FreeAxes(BodyConstraints x, BodyConstraints y, BodyConstraints z) const;
    btVector3 FreePositionAxes() const;

    PhysicsWorld& _world;
    Rigidbody& _component;
    Transform& _transform;
    PoseSmoother _smoother;
    std::vector<ColliderProxy*> _colliders;

    btCompoundShape _shapes{false};
    btRigidBody _body;
    bool _isDynamic;
    bool _isSimulated = false;
    /// The simulated body's origin, seen from the object's unscaled.
    btVector3 _centerOfMass{0, 0, 0};
    btScalar _halfThickness = 0;

    bool _isJointed = false;
    const BodyProxy* _partner = nullptr;
    float _massFactor = 1.0f;

    /// Where the last step left the transform, to tell what others have done to it since.
    std::optional<Vector3> _leftPosition;
    Quaternion _leftRotation = kIdentity;
    btVector3 _heldAxes{0, 0, 0};
    bool _isRotationHeld = false;
    btTransform _startPose = btTransform::getIdentity();
};

}  // namespace engine::physics
