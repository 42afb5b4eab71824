/*
 * Holds a joint component's bodies together with a Bullet hinge or fixed constraint. BeginStep
 * decides whether the joint holds and tells the bodies through HangOn, so it belongs before they
 * load. Load comes after that, since it reads their simulated poses to place the constraint's
 * frames. Release drops the constraint but keeps the rest rotation, so a joint that takes hold of
 * the same body again returns to its old rest pose.
 */
#include "engine/physics/internal/joint_proxy.h"

#include <btBulletDynamicsCommon.h>

#include "engine/core/time.h"
#include "engine/physics/internal/body_proxy.h"
#include "engine/physics/internal/physics_world.h"

namespace engine::physics {
namespace {

/// Chains need more passes than loose bodies to come out straight.
constexpr int kSolverIterations = 24;

}  // namespace

// A null hinge marks a fixed joint from here on.
JointProxy::JointProxy(PhysicsWorld& world, Joint& joint)
    : _world(world), _joint(joint), _hinge(dynamic_cast<const HingeJoint*>(&joint)) {}

JointProxy::~JointProxy() { Release(); }

void JointProxy::BeginStep() {
    BodyProxy* own = BodyProxy::Of(_joint.GetComponent<Rigidbody>());
    BodyProxy* connected = BodyProxy::Of(_joint.connectedBody);
    // A reference to a body without a proxy also leaves connected null, but its handle is not
    // empty. The joint then lets go instead of hanging on the world.
    const bool hangsOnWorld = _joint.connectedBody.GetHandle().IsEmpty();
    const bool exists = own && own != connected && (connected || hangsOnWorld);
    const bool holds = exists && (own->IsDynamic() || (connected && connected->IsDynamic()));
    // The constraint is bound to the two bodies it was made with, so a change of either needs a
    // new one.
    if (!holds || own != _own || connected != _connected) Release();
    if (!holds) return;

    _own = own;
    _connected = connected;
    if (!_restRotation || _configuredFor != _joint.connectedBody) Configure();
    // A connected scale of 2 and an own scale of 0.5 give a ratio of 4. The floor avoids dividing
    // by zero.
    _own->HangOn(_connected, _joint.connectedMassScale / std::max(_joint.massScale, 1e-3f));
}

void JointProxy::Load() {
    if (!_own) return;

    // Bullet's frames are relative to the centres of mass, which move when a body's colliders change.
    btRigidBody& own = _own->Simulated();
    // Bullet's fixed body stands at the world's origin, so an anchor on the world is in world
    // coordinates.
    btRigidBody& connected = _connected ? _connected->Simulated() : btTypedConstraint::getFixedBody();
    const Transform& transform = _joint.GetTransform();
    const Vector3 connectedAnchor = _connected
                                        ? _joint.connectedBody->GetTransform().TransformPoint(_joint.connectedAnchor)
                                        : _joint.connectedAnchor;
    const btTransform ownFrame = own.getWorldTransform().inverseTimes(
        ToBullet(transform.TransformPoint(_joint.anchor), transform.Rotation() * OwnFrame()));
    // This is where the own frame would be at rest, seen from the connected body. The solver pulls
    // the two frames together, and a hinge leaves the turn around their Z free.
    const btTransform connectedFrame = connected.getWorldTransform().inverseTimes(
        ToBullet(connectedAnchor, ConnectedRotation() * *_restRotation * OwnFrame()));

    if (!_constraint) {
        if (_hinge) {
            _constraint = std::make_unique<btHingeConstraint>(own, connected, ownFrame, connectedFrame);
        } else {
            _constraint = std::make_unique<btFixedConstraint>(own, connected, ownFrame, connectedFrame);
        }
        _constraint->setOverrideNumSolverIterations(kSolverIterations);
        _world.Dynamics().addConstraint(_constraint.get());
    }

    if (!_hinge) return static_cast<btFixedConstraint&>(*_constraint).setFrames(ownFrame, connectedFrame);
    auto& hinge = static_cast<btHingeConstraint&>(*_constraint);
    hinge.setFrames(ownFrame, connectedFrame);
    LoadHinge(hinge);
}

// The constraint refers to the Bullet bodies of both proxies, so it has to go before either of
// them does.
void JointProxy::Forget(const BodyProxy& body) {
    if (&body == _own || &body == _connected) Release();
}

float JointProxy::Angle() const {
    if (!_restRotation) return 0.0f;
    // The turn away from the rest pose, in the object's own space. Its part along the axis is the
    // sine of half the angle: a quarter turn gives 0.707 for both along and w, so atan2 gives 45
    // degrees, doubled to 90.
    const Quaternion turn = Inverse(ConnectedRotation() * *_restRotation) * _joint.GetTransform().Rotation();
    const float along = Dot(Vector3(turn.x, turn.y, turn.z), OwnFrame() * kForward);
    return DeltaAngle(0.0f, 2.0f * std::atan2(along, turn.w) * kRadiansToDegrees);
}

void JointProxy::Release() {
    if (_constraint) _world.Dynamics().removeConstraint(_constraint.get());
    _constraint.reset();
    _own = _connected = nullptr;
}

void JointProxy::Configure() {
    const Transform& transform = _joint.GetTransform();
    _configuredFor = _joint.connectedBody;
    _restRotation = Inverse(ConnectedRotation()) * transform.Rotation();
    // Puts the connected anchor where the own anchor is now, so that the joint starts without a
    // gap to close. Otherwise the anchor set on the component stands, and the bodies are pulled to
    // it.
    if (!_joint.autoConfigureConnectedAnchor) return;

    const Vector3 anchor = transform.TransformPoint(_joint.anchor);
    _joint.connectedAnchor = _connected ? _joint.connectedBody->GetTransform().InverseTransformPoint(anchor) : anchor;
}

// Bullet's hinges turn around their frame's Z.
Quaternion JointProxy::OwnFrame() const { return _hinge ? LookRotation(_hinge->axis) : kIdentity; }

Quaternion JointProxy::ConnectedRotation() const {
    return _joint.connectedBody ? _joint.connectedBody->Rotation() : kIdentity;
}

void JointProxy::LoadHinge(btHingeConstraint& constraint) const {
    if (_hinge->useLimits) {
        constraint.setLimit(_hinge->limits.min * kDegreesToRadians, _hinge->limits.max * kDegreesToRadians);
    } else {
        // Bullet takes a lower limit above the upper one as no limit.
        constraint.setLimit(1, -1);
    }

    const JointMotor& motor = _hinge->motor;
    const btScalar target = motor.targetVelocity * kDegreesToRadians;
    const btVector3 axis = ToBullet(_joint.GetTransform().Rotation() * OwnFrame() * kForward);
    const btScalar speed =
        axis.dot(constraint.getRigidBodyA().getAngularVelocity() - constraint.getRigidBodyB().getAngularVelocity());
    // True once the hinge turns in the target's direction at least as fast as the target. For a
    // target of -2, a speed of -3 gives 6 >= 4 and coasts, while 3 gives -6 and is driven. A
    // target of zero always coasts under free spin, so it does not brake.
    const bool coasts = motor.freeSpin && speed * target >= target * target;
    // Bullet wants the largest impulse for a step, hence force times step.
    constraint.enableAngularMotor(_hinge->useMotor && !coasts, target, motor.force * Time::kPhysicsStep);
}

}  // namespace engine::physics
