#include "engine/physics/internal/ragdoll_rig.h"

#include "engine/core/time.h"
#include "engine/physics/internal/body_proxy.h"
#include "engine/physics/internal/bullet_math.h"
#include "engine/physics/internal/physics_world.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/world/scene_object.h"

namespace engine::physics {
namespace {

/// A standing limb this far from its bone has been left behind by a warp.
constexpr btScalar kWarpDistance = 1.5;

/// The shortest turn from one rotation to another, as its axis times its angle.
btVector3 TurnBetween(const btQuaternion& from, const btQuaternion& to) {
    btQuaternion turn = to * from.inverse();
    if (turn.w() < 0) turn = -turn;
    return turn.getAxis() * turn.getAngle();
}

}  // namespace

/// Its body is turned as the bone is, and lies halfway to the tip.
struct RagdollRig::Limb {
    Limb(const RagdollLimb& authored, const btVector3& tip, btScalar radius)
        : bone(authored.bone),
          center(tip / 2),
          direction(tip.fuzzyZero() ? btVector3(0, 1, 0) : tip.normalized()),
          capsule(radius, std::max(tip.length() - 2 * radius, btScalar(0.001))),
          body(0, nullptr, &shape) {
        shape.addChildShape(btTransform(shortestArcQuat({0, 1, 0}, direction)), &capsule);
        // A generous, even inertia keeps thin limbs from shivering around their own length.
        const btScalar mass = std::max(authored.mass, 0.01f);
        body.setMassProps(mass, btVector3(1, 1, 1) * mass * (tip.length2() / 6 + radius * radius));
        body.setDamping(0.05, 0.85);
        body.setFriction(PhysicsWorld::kSurfaceGrip);
        body.setActivationState(DISABLE_DEACTIVATION);
    }

    void JumpToTarget() {
        previous = target;
        body.setCenterOfMassTransform(target);
        body.setLinearVelocity({0, 0, 0});
        body.setAngularVelocity({0, 0, 0});
    }

    Ref<Transform> bone;
    btVector3 center;
    btVector3 direction;
    btCapsuleShape capsule;
    btCompoundShape shape{false};
    btRigidBody body;

    Limb* parent = nullptr;
    btQuaternion restRotation;
    btTransform target;
    btTransform previous;
    std::unique_ptr<btConeTwistConstraint> joint;
};

RagdollRig::RagdollRig(const Ragdoll& ragdoll, std::span<const Quaternion> restRotations)
    : _ragdoll(ragdoll), _dynamics(PhysicsWorld::Get().Dynamics()) {
    _filter.owner = this;
    for (const RagdollLimb& authored : ragdoll.limbs) {
        const Vector3 scale = authored.bone->WorldScale();
        const float radius = std::max(authored.radius * std::abs(scale.x), 0.01f);
        auto limb = std::make_unique<Limb>(authored, ToBullet(authored.tip * scale), radius);
        limb->capsule.setUserPointer(&_filter);
        limb->parent = ParentOf(*authored.bone);
        limb->restRotation = ToBullet(restRotations[_limbs.size()]);
        _limbs.push_back(std::move(limb));
    }

    ReadTargets();
    for (const auto& limb : _limbs) {
        limb->JumpToTarget();
        _dynamics.addRigidBody(&limb->body, group::kLimb, group::kScenery);
    }
}

RagdollRig::~RagdollRig() {
    for (const auto& limb : _limbs) {
        if (limb->joint) _dynamics.removeConstraint(limb->joint.get());
    }
    for (const auto& limb : _limbs) _dynamics.removeRigidBody(&limb->body);
    if (_floor.getBroadphaseHandle()) _dynamics.removeCollisionObject(&_floor);
}

// Until now the limbs were neither joined nor solid, so that no clip could fight a limit or snag on a prop.
void RagdollRig::Fall() {
    _isFalling = true;
    const int layer = _ragdoll.GetObject().Layer();
    _filter.layerBit = 1u << layer;
    _filter.meets = PhysicsWorld::Get().LayersMetBy(layer).bits;
    // What is thrown at a fallen figure strikes it, but the body of the character whose figure it is, which encloses
    // the limbs, must not push them apart.
    _filter.partner = BodyProxy::Of(_ragdoll.GetComponentInParent<Rigidbody>().Get());
    for (const auto& limb : _limbs) {
        limb->body.getBroadphaseHandle()->m_collisionFilterMask = group::kScenery | group::kDynamic;
        _dynamics.refreshBroadphaseProxy(&limb->body);
    }

    for (size_t i = 0; i < _limbs.size(); ++i) {
        if (_limbs[i]->parent) Join(*_limbs[i], _ragdoll.limbs[i]);
    }
    if (_ragdoll.hasOwnFloor) AddFloor();
    Topple();
}

void RagdollRig::ReadTargets() {
    for (const auto& limb : _limbs) {
        limb->target = ToBullet(limb->bone->Position(), limb->bone->Rotation()) * At(limb->center);
    }
}

void RagdollRig::Step() {
    const btScalar power = Clamp01(_ragdoll.musclePower);
    for (const auto& limb : _limbs) {
        limb->previous = limb->body.getWorldTransform();
        if (!_isFalling) {
            Chase(*limb, power);
            continue;
        }
        limb->body.setLinearVelocity(limb->body.getLinearVelocity() + ToBullet(kGravity * Time::kPhysicsStep));
        if (!limb->joint) continue;
        limb->joint->setOverrideNumSolverIterations(Clamp(_ragdoll.solverIterations, 1, 255));
        Flex(*limb, power);
    }
}

Vector3 RagdollRig::BonePosition(size_t index, float blend) const {
    const Limb& limb = *_limbs[index];
    return Lerp(FromBullet(limb.previous * -limb.center), FromBullet(limb.body.getWorldTransform() * -limb.center),
                blend);
}

Quaternion RagdollRig::BoneRotation(size_t index, float blend) const {
    const Limb& limb = *_limbs[index];
    return Slerp(FromBullet(limb.previous.getRotation()), FromBullet(limb.body.getOrientation()), blend);
}

RagdollRig::Limb* RagdollRig::ParentOf(const Transform& bone) const {
    for (Ref<Transform> above = bone.Parent(); above; above = above->Parent()) {
        for (const auto& limb : _limbs) {
            if (limb->bone == above) return limb.get();
        }
    }
    return _limbs.empty() ? nullptr : _limbs.front().get();
}

void RagdollRig::Join(Limb& limb, const RagdollLimb& authored) {
    // The cone opens around its frame's X.
    const btTransform inLimb(shortestArcQuat({1, 0, 0}, limb.direction), -limb.center);
    const btQuaternion rest = limb.parent->restRotation.inverse() * limb.restRotation;
    const btTransform inParent(rest * inLimb.getRotation(), limb.parent->target.invXform(limb.target * -limb.center));

    limb.joint = std::make_unique<btConeTwistConstraint>(limb.parent->body, limb.body, inParent, inLimb);
    const btScalar swing = authored.swingLimit * kDegreesToRadians;
    limb.joint->setLimit(swing, swing, authored.twistLimit * kDegreesToRadians);
    _dynamics.addConstraint(limb.joint.get());
}

void RagdollRig::AddFloor() {
    _floorFilter.owner = this;
    _floorFilter.meetsOwnerOnly = true;
    _floorShape.setUserPointer(&_floorFilter);
    _floor.setCollisionShape(&_floorShape);
    _floor.setWorldTransform(At(ToBullet(_ragdoll.GetTransform().Position() + kDown)));
    _floor.setFriction(PhysicsWorld::kSurfaceGrip);
    _floor.setActivationState(ISLAND_SLEEPING);
    _dynamics.addCollisionObject(&_floor, group::kScenery, group::kLimb);
}

// The higher a limb, the harder it is pushed, so the body tips over its feet instead of folding on the spot.
void RagdollRig::Topple() {
    const Transform& root = _ragdoll.GetTransform();
    const auto heightOf = [&](const Limb& limb) { return limb.body.getCenterOfMassPosition().y() - root.Position().y; };
    btScalar highest = 0.01;
    for (const auto& limb : _limbs) highest = std::max(highest, heightOf(*limb));

    const btVector3 push = ToBullet(root.TransformDirection(_ragdoll.toppleVelocity));
    for (const auto& limb : _limbs) {
        const btScalar share = std::max(heightOf(*limb), btScalar(0)) / highest;
        limb->body.setLinearVelocity(limb->body.getLinearVelocity() + push * share);
    }
}

// A lightly damped spring: stronger muscles follow sooner and overshoot less.
void RagdollRig::Chase(Limb& limb, btScalar power) {
    btRigidBody& body = limb.body;
    const btVector3 offset = limb.target.getOrigin() - body.getCenterOfMassPosition();
    if (offset.length() > kWarpDistance) return limb.JumpToTarget();

    const btScalar rate = 14 + 16 * power;
    const btScalar response = 0.35 + 0.55 * power;
    const btVector3 turn = TurnBetween(body.getOrientation(), limb.target.getRotation());
    body.setLinearVelocity(body.getLinearVelocity().lerp(offset * rate, response));
    body.setAngularVelocity(body.getAngularVelocity().lerp(turn * rate, response));
}

// Equal and opposite on the limb and its parent, so muscles can bend the body but not hold it up in the air.
void RagdollRig::Flex(Limb& limb, btScalar power) {
    constexpr btScalar kRate = 12;

    btRigidBody& body = limb.body;
    btRigidBody& parent = limb.parent->body;
    const btQuaternion bend = limb.parent->target.getRotation().inverse() * limb.target.getRotation();
    const btVector3 wanted = TurnBetween(body.getOrientation(), parent.getOrientation() * bend) * kRate;
    const btVector3 lacking = wanted - (body.getAngularVelocity() - parent.getAngularVelocity());
    const btVector3 impulse =
        lacking * (0.5 * power / (body.getInvInertiaDiagLocal().x() + parent.getInvInertiaDiagLocal().x()));
    body.applyTorqueImpulse(impulse);
    parent.applyTorqueImpulse(-impulse);
}

}  // namespace engine::physics
