#pragma once

#include "engine/math/math.h"
#include "engine/world/component.h"

namespace engine {

namespace physics {
class BodyProxy;
}

/// The world axes along and around which the simulation may not move a body.
enum class BodyConstraints {
    None = 0,
    FreezePositionX = 2,
    FreezePositionY = 4,
    FreezePositionZ = 8,
    FreezeRotationX = 16,
    FreezeRotationY = 32,
    FreezeRotationZ = 64,
    FreezePosition = FreezePositionX | FreezePositionY | FreezePositionZ,
    FreezeRotation = FreezeRotationX | FreezeRotationY | FreezeRotationZ,
    FreezeAll = FreezePosition | FreezeRotation,
};

constexpr BodyConstraints operator|(BodyConstraints a, BodyConstraints b) {
    return static_cast<BodyConstraints>(static_cast<int>(a) | static_cast<int>(b));
}
constexpr BodyConstraints operator&(BodyConstraints a, BodyConstraints b) {
    return static_cast<BodyConstraints>(static_cast<int>(a) & static_cast<int>(b));
}
constexpr BodyConstraints operator~(BodyConstraints a) {
    return static_cast<BodyConstraints>(~static_cast<int>(a)) & BodyConstraints::FreezeAll;
}
constexpr BodyConstraints& operator|=(BodyConstraints& a, BodyConstraints b) { return a = a | b; }
constexpr BodyConstraints& operator&=(BodyConstraints& a, BodyConstraints b) { return a = a & b; }
constexpr bool HasAll(BodyConstraints set, BodyConstraints flags) { return (set & flags) == flags; }

/// Makes one moving thing of the colliders on and below its object. The simulation moves a dynamic body; only
/// code moves a kinematic one.
///
/// The transform wins: on each axis along which code, an agent, a tween or a parent has moved it since the last
/// step, a dynamic body stays where it was put for that step and loses its speed, unless it was also pushed or
/// hangs on a joint. Whatever moves a body's object within a physics step is shown smoothly between steps.
class Rigidbody : public Component {
public:
    Rigidbody() { executionOrder = kEngineOrder; }

    // These may be changed at any time.
    bool isKinematic = false;
    bool useGravity = true;
    BodyConstraints constraints = BodyConstraints::None;
    float mass = 1.0f;
    float drag = 0.0f;
    float angularDrag = 0.05f;

    Vector3 Velocity() const { return _velocity; }
    void SetVelocity(Vector3 velocity);
    /// In radians per second around the world's axes.
    Vector3 AngularVelocity() const { return _angularVelocity; }
    void SetAngularVelocity(Vector3 velocity);

    Vector3 Position() const;
    Quaternion Rotation() const;
    /// Moves there in the next step. A dynamic body slides along whatever is in the way, and gains no speed by it.
    void MovePosition(Vector3 position);
    void MoveRotation(Quaternion rotation);

    // A kinematic body ignores pushes.
    /// Acts for the length of the next step.
    void AddForce(Vector3 force);
    void AddImpulse(Vector3 impulse);
    /// A force away from `origin` that also sets the body tumbling. It fades to nothing at `radius`, unless that is 0.
    void AddExplosionForce(float force, Vector3 origin, float radius = 0.0f);

private:
    friend class physics::BodyProxy;

    void OnEnable() override;
    void OnDisable() override;

    Vector3 _velocity{0.0f};
    Vector3 _angularVelocity{0.0f};
    bool _wasPushed = false;
    Vector3 _pendingMove{0.0f};
    physics::BodyProxy* _proxy = nullptr;
};

}  // namespace engine
