#pragma once

#include "engine/math/math.h"
#include "engine/world/component.h"

namespace engine {

class Rigidbody;

namespace physics {
class JointProxy;
}

/// Ties the Rigidbody on its object to another body or to the world, as they stand at the joint's first step.
/// The two bodies do not collide with each other. All fields may be changed at any time.
class Joint : public Component {
public:
    Ref<Rigidbody> connectedBody;  ///< The world when empty.
    Vector3 anchor{0.0f};          ///< In the object's own space.
    /// In the connected body's space. While it is configured automatically, it is where `anchor` lay at first.
    Vector3 connectedAnchor{0.0f};
    bool autoConfigureConnectedAnchor = true;
    /// How readily each side gives way to the other. A chain is steadier when the connected side's is the lower.
    float massScale = 1.0f;
    float connectedMassScale = 1.0f;

protected:
    Joint() { executionOrder = kEngineOrder; }

    physics::JointProxy* Proxy() const { return _proxy; }

private:
    void OnEnable() override;
    void OnDisable() override;

    physics::JointProxy* _proxy = nullptr;
};

class FixedJoint : public Joint {};

struct JointMotor {
    float targetVelocity = 0.0f;  ///< Degrees per second.
    float force = 0.0f;           ///< The most torque it has.
    bool freeSpin = false;        ///< It only ever speeds the hinge up.
};

/// In degrees.
struct JointLimits {
    float min = 0.0f;
    float max = 0.0f;
};

class HingeJoint : public Joint {
public:
    Vector3 axis{1.0f, 0.0f, 0.0f};  ///< In the object's own space.
    bool useMotor = false;
    JointMotor motor;
    bool useLimits = false;
    JointLimits limits;

    /// How far it has turned from where it began, from -180 to 180 degrees.
    float Angle() const;
};

}  // namespace engine
