#pragma once

#include <memory>
#include <optional>

#include "engine/physics/internal/bullet_math.h"
#include "engine/physics/joint.h"

class btHingeConstraint;
class btTypedConstraint;

namespace engine::physics {

class BodyProxy;
class PhysicsWorld;

/// What the physics world keeps for an enabled joint. It holds while both its bodies exist and one is dynamic.
class JointProxy {
public:
    JointProxy(PhysicsWorld& world, Joint& joint);
    ~JointProxy();

    /// Finds its bodies, before they are loaded.
    void BeginStep();
    /// After its bodies are loaded.
    void Load();
    void Forget(const BodyProxy& body);

    /// The turn around a hinge's axis since the first step, in degrees.
    float Angle() const;

private:
    void Release();
    void Configure();
    Quaternion OwnFrame() const;
    Quaternion ConnectedRotation() const;
    void LoadHinge(btHingeConstraint& constraint) const;

    PhysicsWorld& _world;
    Joint& _joint;
    const HingeJoint* _hinge;
    BodyProxy* _own = nullptr;
    BodyProxy* _connected = nullptr;
    std::unique_ptr<btTypedConstraint> _constraint;

    /// The object's rotation as the connected body saw it at the first step, and which body that was.
    std::optional<Quaternion> _restRotation;
    Ref<Rigidbody> _configuredFor;
};

}  // namespace engine::physics
