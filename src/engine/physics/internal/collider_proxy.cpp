/*
 * Keeps a collider's leaves in the query trees, and its place in the simulation, in line with the
 * component and its object. Refresh does the work: it withdraws the collider if its body, layer or
 * shape has changed, renews the shape, moves the leaves, and enrols it again. Withdrawing leaves
 * the tree leaves alone, so queries can still find the collider in between.
 */
#include "engine/physics/internal/collider_proxy.h"

#include <utility>

#include "engine/physics/internal/body_proxy.h"
#include "engine/physics/internal/physics_world.h"

namespace engine::physics {

ColliderProxy::ColliderProxy(PhysicsWorld& world, Collider& collider, uint64_t id)
    : _world(world), _collider(collider), _transform(collider.GetTransform()), _object(collider.GetObject()), _id(id) {}

ColliderProxy::~ColliderProxy() {
    Withdraw();
    if (_leaf) _world.Tree().remove(_leaf);
    if (_triggerLeaf) _world.TriggerTree().remove(_triggerLeaf);
}

void ColliderProxy::LeaveBody() {
    Withdraw();
    MarkStale();
}

void ColliderProxy::Refresh() {
    const bool isStale = _isStale || _object.Layer() != _seenLayer;
    BodyProxy* body = isStale ? BodyProxy::Of(_collider.AttachedBody()) : _body;
    Geometry geometry = _collider.Describe();
    // BodyProxy leaves out parts that are not convex, so a dynamic body's mesh has to become a
    // hull.
    geometry.convex |= body && body->IsDynamic();

    // The first Refresh has no shape to compare. Both flags start out true, so that neither call
    // of Matches is reached then.
    const bool enrolsAnew = isStale || !_shape->Matches(geometry);
    // Has to come before the shape is replaced, since the obstacle and the body's compound point
    // to it.
    if (enrolsAnew) Withdraw();
    if (_isReshaped) {
        _shape.emplace(std::move(geometry));
    } else if (!_shape->Matches(geometry)) {
        _shape->Resize(std::move(geometry));
    }
    _seenVersion = _transform.Version();
    _seenLayer = _object.Layer();
    _isStale = _isReshaped = false;

    const btTransform pose = ToBullet(_collider.WorldCenter(), _transform.Rotation()) * At(_shape->Offset());
    // Runs before Enrol, which gives the new obstacle the pose set here. A collider that enrols
    // anew is moved even if its pose is the same, as its bounds may differ.
    if (enrolsAnew || !(pose == _pose)) Move(pose);
    if (!enrolsAnew) return;

    _body = body;
    Enrol();
}

// Leaving the simulation also drops the contacts that it remembers, which a new shape or filter would make wrong.
void ColliderProxy::Withdraw() {
    if (_obstacle) _world.Dynamics().removeCollisionObject(_obstacle.get());
    _obstacle.reset();
    if (_body) _body->Remove(*this);
    _body = nullptr;
}

void ColliderProxy::Enrol() {
    layerBit = 1u << _seenLayer;
    meets = (_world.LayersMetBy(_seenLayer) & ~_collider.ExcludedLayers()).bits;
    owner = _body;
    partner = nullptr;
    // The cast matters: the pointer loses its type here, so it must be the address of the Filter
    // part for readers to take it back as a Filter.
    _shape->Get().setUserPointer(static_cast<Filter*>(this));

    if (_body) _body->Add(*this);
    // Triggers live in the trees alone, and the solid parts of a dynamic body are in its compound.
    if (IsTrigger() || (_body && _body->IsDynamic())) return;

    _obstacle = std::make_unique<btCollisionObject>();
    _obstacle->setCollisionShape(&_shape->Get());
    _obstacle->setWorldTransform(_pose);
    _obstacle->setFriction(PhysicsWorld::kSurfaceGrip);
    _obstacle->setActivationState(ISLAND_SLEEPING);
    _world.Dynamics().addCollisionObject(_obstacle.get(), _body ? group::kKinematic : group::kScenery,
                                         _body ? group::kDynamic : group::kDynamic | group::kLimb);
}

void ColliderProxy::Move(const btTransform& pose) {
    /// A leaf with some slack stays where it is in the tree for a few steps of walking.
    constexpr btScalar kSlack = 0.2;

    _pose = pose;
    // Noted once until ClearChanged. A new proxy already counts as changed, so its first move is
    // not noted here.
    if (!std::exchange(_hasChanged, true)) _world.NoteChanged(*this);

    btVector3 min, max;
    _shape->Get().getAabb(_pose, min, max);
    btDbvtVolume volume = btDbvtVolume::FromMM(min, max);
    bool leafHasMoved = true;
    if (_leaf) {
        // Returns false while the new bounds still fit in the leaf. Once widened by 0.2, a leaf
        // stays put through a shift of 0.15.
        leafHasMoved = _world.Tree().update(_leaf, volume, kSlack);
    } else {
        _leaf = _world.Tree().insert(volume, this);
    }
    FollowInTriggerTree(leafHasMoved);

    if (!_obstacle) return;
    _obstacle->setWorldTransform(_pose);
    _world.Dynamics().updateSingleAabb(_obstacle.get());
}

// Every change of the trigger flag makes the collider stale, and so passes through here.
void ColliderProxy::FollowInTriggerTree(bool leafHasMoved) {
    btDbvt& triggers = _world.TriggerTree();
    if (!IsTrigger()) {
        if (_triggerLeaf) triggers.remove(std::exchange(_triggerLeaf, nullptr));
    } else if (!_triggerLeaf) {
        // Copies the main leaf's volume, slack included, so the main tree must be updated first.
        _triggerLeaf = triggers.insert(_leaf->volume, this);
    } else if (leafHasMoved) {
        btDbvtVolume volume = _leaf->volume;
        triggers.update(_triggerLeaf, volume);
    }
}

}  // namespace engine::physics
