/*
 * Carries a rigidbody's state into a Bullet body and brings the result back to the transform.
 * BeginStep clears the joint state, so it has to come before the HangOn calls that fill it in, and
 * Load needs both. Load sets shape, mass, velocity and pose, Settle corrects what the solver made
 * of them, and Store writes the transform. EndStep then notes where the transform was left, so
 * that the next Load can tell whether something else has moved it.
 */
#include "engine/physics/internal/body_proxy.h"

#include <algorithm>
#include <utility>

#include "engine/core/time.h"
#include "engine/physics/internal/collider_proxy.h"
#include "engine/physics/internal/physics_world.h"
#include "engine/physics/internal/slide.h"
#include "engine/physics/physics.h"

namespace engine::physics {
namespace {

constexpr float kStep = Time::kPhysicsStep;
/// Smaller differences between positions, or between the parts of rotations, are rounding.
constexpr float kUnmoved = 5e-5f;

// Rebuild and PartsHaveMoved both pick the compound's children by this test.
bool IsPart(const ColliderProxy* collider) { return !collider->IsTrigger() && collider->Place().shape.isConvex(); }

// A quaternion and its negative are the same rotation, so the nearer of the two counts.
bool IsSameRotation(Quaternion a, Quaternion b) { return std::min(glm::length(a - b), glm::length(a + b)) < kUnmoved; }

}  // namespace

BodyProxy::BodyProxy(PhysicsWorld& world, Rigidbody& component)
    : _world(world),
      _component(component),
      _transform(component.GetTransform()),
      _smoother(_transform),
      _body(0, nullptr, &_shapes),
      _isDynamic(!component.isKinematic) {
    _body.setFriction(PhysicsWorld::kSurfaceGrip);
    // A sleeping body would hang in the air when the block under it is dug away.
    _body.setActivationState(DISABLE_DEACTIVATION);
}

// LeaveBody calls back into Remove, which shortens the list and so ends the loop. The collider is
// left stale and looks for its body again at its next Sync.
BodyProxy::~BodyProxy() {
    _smoother.Restore();
    while (!_colliders.empty()) _colliders.back()->LeaveBody();
    LeaveSimulation();
}

void BodyProxy::Add(ColliderProxy& collider) {
    _colliders.push_back(&collider);
    LeaveSimulation();
}

void BodyProxy::Remove(ColliderProxy& collider) {
    std::erase(_colliders, &collider);
    LeaveSimulation();
}

void BodyProxy::BeginStep() {
    _isJointed = false;
    _partner = nullptr;
    _massFactor = 1.0f;

    // The two flags are opposites, so being equal means that the component has been switched.
    // Colliders must enrol again then: solid ones are parts of a dynamic body, but obstacles of
    // their own on a kinematic one.
    if (_isDynamic == _component.isKinematic) {
        _isDynamic = !_component.isKinematic;
        LeaveSimulation();
        for (ColliderProxy* collider : _colliders) collider->MarkStale();
    }
    if (_isDynamic) return;

    // A kinematic body has no velocity of its own, and its pending move goes straight to the
    // transform, with no sweep against obstacles. The exchange makes sure that a move is used
    // once.
    _component._velocity = _component._angularVelocity = kZero;
    const Vector3 move = std::exchange(_component._pendingMove, kZero);
    if (move != kZero) _transform.SetPosition(_transform.Position() + move);
}

// The solver has no mass scales, but along a chain the same comes of scaling the masses themselves.
void BodyProxy::HangOn(BodyProxy* partner, float massRatio) {
    _isJointed = true;
    _partner = partner;
    if (!partner) return;

    partner->_isJointed = true;
    // The partner's factor is read as it stands, so factors build up along a chain only if the
    // partner's own joint came first. With a ratio of 2 at both joints, the first link below a
    // dynamic root gets 2 and the next one 4.
    if (partner->_isDynamic) _massFactor = Clamp(partner->_massFactor * massRatio, 1e-3f, 1e3f);
}

void BodyProxy::Load() {
    // A kinematic body is loaded only when a joint needs it to hang on.
    if (!_isDynamic && !_isJointed) return;

    const btTransform objectPose = ToBullet(_transform.Position(), _transform.Rotation());
    // The order of the tests matters: outside the simulation the compound is empty, and
    // PartsHaveMoved would ask for children that are not there.
    if (_isDynamic && (!_isSimulated || PartsHaveMoved(objectPose))) Rebuild();
    for (ColliderProxy* collider : _colliders) collider->partner = _partner;
    Solver::SetJointed(_body, _isJointed);
    LoadMass();
    FindHeldAxes();
    LoadVelocities();

    // Bullet turns a body around its origin, so the simulated pose sits at the centre of mass and
    // not at the object's own origin.
    _startPose = objectPose * At(_centerOfMass);
    const btVector3 move = ToBullet(std::exchange(_component._pendingMove, kZero)) * FreePositionAxes();
    // The pending move is swept on its own before the step, with a throwaway velocity, so it
    // leaves the velocity loaded above as it is.
    if (!move.isZero()) {
        btVector3 unused(0, 0, 0);
        Slide(_world, _shapes, _halfThickness, FreePositionAxes()).Move(_startPose, move, unused);
    }
    // Has to follow LoadMass, because Bullet also turns the local inertia into world space here.
    _body.setCenterOfMassTransform(_startPose);

    if (!_isDynamic || _isSimulated) return;
    // Limbs are solid only once their ragdoll falls; their filter keeps them apart from these until then.
    _world.Dynamics().addRigidBody(&_body, group::kDynamic,
                                   group::kScenery | group::kKinematic | group::kDynamic | group::kLimb);
    _isSimulated = true;
}

void BodyProxy::Settle() {
    constexpr btScalar kUnseenDepth = 0.002;

    btTransform pose = _body.getWorldTransform();
    // Held axes are 1 where something else has moved the transform since the last step. Travel and
    // velocity along them are dropped, so that the outside move stands.
    const btVector3 unheld = btVector3(1, 1, 1) - _heldAxes;
    const btVector3 travel = (pose.getOrigin() - _startPose.getOrigin()) * unheld;
    btVector3 velocity = _body.getLinearVelocity() * unheld;
    pose.setOrigin(_startPose.getOrigin());

    // The solver sees an obstacle only once a body is in it. That is too late for a fast body, and an upright one,
    // such as a character, would be seen to sink into the ground as it lands. A jointed one must stay on its joint.
    const bool isUpright = HasAll(_component.constraints, BodyConstraints::FreezeRotation);
    // With a half thickness of 0.5, a free body that travelled 0.3 is simply placed, while one
    // that travelled 0.6 is swept from its start. An upright one is swept in both cases.
    if (!_isJointed && travel.length() > (isUpright ? kUnseenDepth : _halfThickness)) {
        Slide(_world, _shapes, _halfThickness, FreePositionAxes() * unheld).Move(pose, travel, velocity);
    } else {
        pose.getOrigin() += travel;
    }

    if (_isRotationHeld) pose.setBasis(_startPose.getBasis());
    _body.setWorldTransform(pose);
    _component._velocity = FromBullet(velocity);
    _component._angularVelocity = _isRotationHeld ? kZero : FromBullet(_body.getAngularVelocity());
}

// A body at rest leaves its transform alone, so that nothing which follows it has work to do.
bool BodyProxy::Store() {
    // Undoes the centre of mass offset that Load applied.
    const btTransform pose = _body.getWorldTransform() * At(-_centerOfMass);
    const Vector3 position = FromBullet(pose.getOrigin());
    const Quaternion rotation = FromBullet(pose.getRotation());
    bool hasMoved = false;
    if (Distance(position, _transform.Position()) > kUnmoved) {
        _transform.SetPosition(position);
        hasMoved = true;
    }
    if (!IsSameRotation(rotation, _transform.Rotation())) {
        _transform.SetRotation(rotation);
        hasMoved = true;
    }
    return hasMoved;
}

void BodyProxy::EndStep() {
    _component._wasPushed = false;
    // FindHeldAxes compares against these at the next Load, so a change to the transform after
    // this point counts as an outside move.
    _leftPosition = _transform.Position();
    _leftRotation = _transform.Rotation();
    _smoother.EndStep();
}

// Also empties the compound, which makes the next Load of a dynamic body rebuild it and add the
// body again. Calling it for a body outside the simulation does no harm.
void BodyProxy::LeaveSimulation() {
    if (_isSimulated) _world.Dynamics().removeRigidBody(&_body);
    _isSimulated = false;
    while (_shapes.getNumChildShapes() > 0) _shapes.removeChildShapeByIndex(0);
}

void BodyProxy::Rebuild() {
    LeaveSimulation();
    const btTransform objectPose = ToBullet(_transform.Position(), _transform.Rotation());
    const auto partCount = static_cast<btScalar>(std::ranges::count_if(_colliders, IsPart));

    _centerOfMass.setZero();
    // Without parts it stays huge, so that Settle does not sweep such a body unless it is upright.
    _halfThickness = BT_LARGE_FLOAT;
    for (const ColliderProxy* collider : _colliders) {
        if (!IsPart(collider)) continue;
        // The plain mean of the parts' positions, whatever their sizes: parts at x = 0 and x = 3
        // give 1.5. Without parts the division is not reached.
        _centerOfMass += objectPose.invXform(collider->Place().pose.getOrigin()) / partCount;
        _halfThickness = std::min(_halfThickness, collider->GetShape().HalfThickness());
    }

    const btTransform pose = objectPose * At(_centerOfMass);
    for (const ColliderProxy* collider : _colliders) {
        if (IsPart(collider))
            _shapes.addChildShape(pose.inverseTimes(collider->Place().pose), &collider->GetShape().Get());
    }
    _shapes.recalculateLocalAabb();
}

bool BodyProxy::PartsHaveMoved(const btTransform& objectPose) const {
    const btTransform pose = objectPose * At(_centerOfMass);
    // Counts parts alone, in the order in which Rebuild added them, so that each child is compared
    // with its own collider.
    int child = 0;
    for (const ColliderProxy* collider : _colliders) {
        if (!IsPart(collider)) continue;
        const btTransform shift = (pose * _shapes.getChildTransform(child++)).inverseTimes(collider->Place().pose);
        // The w of a rotation is the cosine of half its angle, so this limit is a turn of about
        // 0.05 degrees. Its sign says nothing, hence the absolute value.
        if (shift.getOrigin().length() > 1e-3 || std::abs(shift.getRotation().w()) < 1 - 1e-7) return true;
    }
    return false;
}

void BodyProxy::LoadMass() {
    /// Keeps specks from spinning wildly, and gives a body without a shape something to turn against.
    constexpr btScalar kLeastInertia = 0.002;
    constexpr btScalar kShapelessInertia = 0.25;

    // Bullet takes a mass of zero as immovable, so joints can pull on the body without shifting
    // it.
    if (!_isDynamic) return _body.setMassProps(0, {0, 0, 0});

    btVector3 inertia(kShapelessInertia, kShapelessInertia, kShapelessInertia);
    // Worked out for a mass of 1 and multiplied by the real mass below. The least inertia
    // therefore grows with the mass too: a mass of 10 gets at least 0.02.
    if (_shapes.getNumChildShapes() > 0) _shapes.calculateLocalInertia(1, inertia);
    inertia.setMax({kLeastInertia, kLeastInertia, kLeastInertia});

    // The floor keeps a mass of zero from turning a dynamic body into an immovable one.
    const btScalar mass = std::max(_component.mass, 1e-4f) * _massFactor;
    _body.setMassProps(mass, inertia * mass);
    _body.setLinearFactor(FreePositionAxes());
    _body.setAngularFactor(
        FreeAxes(BodyConstraints::FreezeRotationX, BodyConstraints::FreezeRotationY, BodyConstraints::FreezeRotationZ));
}

void BodyProxy::FindHeldAxes() {
    _heldAxes.setZero();
    _isRotationHeld = false;
    // Nothing is held before the first step has ended, on a jointed body, or after a push.
    if (!_leftPosition || _isJointed || _component._wasPushed) return;

    const Vector3 moved = glm::abs(_transform.Position() - *_leftPosition);
    // An object shifted 0.1 along X since the last step has X held for this one, yet can still
    // fall along Y.
    for (int axis = 0; axis < 3; ++axis) _heldAxes[axis] = moved[axis] > kUnmoved;
    _isRotationHeld = !IsSameRotation(_transform.Rotation(), _leftRotation);
}

void BodyProxy::LoadVelocities() {
    Vector3 velocity = _component._velocity;
    if (_isDynamic && _component.useGravity) velocity += kGravity * kStep;
    // Dividing keeps the velocity from reversing however large the drag is: when drag times step
    // is 1, it halves.
    velocity /= 1.0f + std::max(_component.drag, 0.0f) * kStep;
    const Vector3 spin = _component._angularVelocity / (1.0f + std::max(_component.angularDrag, 0.0f) * kStep);

    _body.setLinearVelocity(ToBullet(velocity) * FreePositionAxes() * (btVector3(1, 1, 1) - _heldAxes));
    // The angular factor and the held flag come from LoadMass and FindHeldAxes, so both must have
    // run before.
    _body.setAngularVelocity(ToBullet(_isRotationHeld ? kZero : spin) * _body.getAngularFactor());
}

// Gives 1 for a free axis and 0 for a frozen one, to multiply vectors with: freezing Y alone gives
// (1, 0, 1).
btVector3 BodyProxy::FreeAxes(BodyConstraints x, BodyConstraints y, BodyConstraints z) const {
    const auto isFree = [&](BodyConstraints flag) { return HasAll(_component.constraints, flag) ? 0.0 : 1.0; };
    return {isFree(x), isFree(y), isFree(z)};
}

btVector3 BodyProxy::FreePositionAxes() const {
    return FreeAxes(BodyConstraints::FreezePositionX, BodyConstraints::FreezePositionY,
                    BodyConstraints::FreezePositionZ);
}

}  // namespace engine::physics
