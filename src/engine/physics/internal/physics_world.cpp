/*
 * Runs the simulation step and owns the proxies that stand for enabled colliders, bodies and
 * joints. A step brings the proxies up to date, lets Bullet advance, writes dynamic bodies back to
 * their objects and then reports touches. Other phases only show or restore smoothed poses around
 * drawing. Colliders and their ids sit in two parallel lists that must change together.
 */
#include "engine/physics/internal/physics_world.h"

#include <BulletCollision/CollisionDispatch/btCompoundCollisionAlgorithm.h>

#include <algorithm>

#include "engine/core/time.h"
#include "engine/physics/internal/body_proxy.h"
#include "engine/physics/internal/collider_proxy.h"
#include "engine/physics/internal/joint_proxy.h"
#include "engine/world/world.h"

namespace engine::physics {
namespace {

/// Whatever the simulation moves is a compound, so every pair of shapes passes through here. A compound itself
/// has no filter; its parts are asked next.
bool ShapesCollide(const btCollisionShape* a, const btCollisionShape* b) {
    const auto* first = static_cast<const Filter*>(a->getUserPointer());
    const auto* second = static_cast<const Filter*>(b->getUserPointer());
    return !first || !second || first->Collides(*second);
}

template <class Proxy>
void Erase(std::vector<std::unique_ptr<Proxy>>& proxies, const Proxy& proxy) {
    // The proxy must be in the list, and is destroyed here. Erasing shifts the rest down, so their
    // order holds.
    proxies.erase(std::ranges::find(proxies, &proxy, &std::unique_ptr<Proxy>::get));
}

int DepthOf(const Transform& transform) { return transform.Parent() ? 1 + DepthOf(*transform.Parent()) : 0; }

}  // namespace

PhysicsWorld::PhysicsWorld() {
    _matrix.fill(LayerMask::All());
    // This callback is global to Bullet, not to this world.
    gCompoundChildShapePairCallback = ShapesCollide;
    // Bodies apply their own gravity, and obstacles report their own moves.
    _dynamics.setGravity({0, 0, 0});
    _dynamics.setForceUpdateAllAabbs(false);
    _dynamics.getSolverInfo().m_linearSlop = kRestingDepth;
}

// Defined here because the lists' unique pointers need the complete proxy types to delete them.
PhysicsWorld::~PhysicsWorld() = default;

PhysicsWorld& PhysicsWorld::Get() { return World::Get<PhysicsWorld>(); }

void PhysicsWorld::Run(Phase phase) {
    // The smoothers read their start pose after the step, so that moves made since the previous
    // reading are not lost from it beforehand.
    if (phase == Phase::Simulate) Step();
    if (phase == Phase::Input || phase == Phase::Simulate) {
        for (const auto& body : _bodies) body->Smoother().BeginStep();
    } else if (phase == Phase::Animators) {
        for (const auto& body : _bodies) body->Smoother().Show(Time::PhysicsBlend());
    } else if (phase == Phase::FrameEnd) {
        for (const auto& body : _bodies) body->Smoother().Restore();
    }
}

ColliderProxy& PhysicsWorld::Add(Collider& collider) {
    ColliderProxy& added =
        *_colliders.emplace_back(std::make_unique<ColliderProxy>(*this, collider, ++_lastColliderId));
    _colliderIds.push_back(added.Id());
    NoteChanged(added);
    return added;
}

BodyProxy& PhysicsWorld::Add(Rigidbody& body) {
    for (const auto& collider : _colliders) {
        if (collider->GetCollider().GetTransform().IsChildOf(body.GetTransform())) collider->MarkStale();
    }
    return *_bodies.emplace_back(std::make_unique<BodyProxy>(*this, body));
}

JointProxy& PhysicsWorld::Add(Joint& joint) {
    return *_joints.emplace_back(std::make_unique<JointProxy>(*this, joint));
}

void PhysicsWorld::Remove(ColliderProxy& collider) {
    // Must come before the proxy is destroyed, or ClearChanged would reach it through a dangling
    // pointer.
    if (collider.HasChanged()) std::erase(_changed, &collider);
    _colliderIds.erase(std::ranges::find(_colliderIds, collider.Id()));
    Erase(_colliders, collider);
}

void PhysicsWorld::Remove(BodyProxy& body) {
    // Joints hold plain pointers to their bodies, so they must let go before the body is
    // destroyed.
    for (const auto& joint : _joints) joint->Forget(body);
    Erase(_bodies, body);
}

void PhysicsWorld::Remove(JointProxy& joint) { Erase(_joints, joint); }

void PhysicsWorld::SetLayersMeet(int a, int b, bool meet) {
    // The lines below flip bits rather than set them, so a pair already in the wanted state must
    // stop here.
    if (LayersMetBy(a).Contains(b) == meet) return;
    _matrix.at(a).bits ^= 1u << b;
    // For a layer paired with itself, a second flip would undo the first.
    if (a != b) _matrix.at(b).bits ^= 1u << a;
    for (const auto& collider : _colliders) collider->MarkStale();
}

void PhysicsWorld::ClearChanged() {
    for (ColliderProxy* collider : _changed) collider->ClearChanged();
    _changed.clear();
}

void PhysicsWorld::Sync() {
    for (const auto& collider : _colliders) collider->Sync();
}

const ColliderProxy* PhysicsWorld::Find(uint64_t id) const {
    // With ids 1, 2 and 5, looking for 5 gives index 2, while looking for 3 also lands on 5 and so
    // returns null.
    const auto found = std::ranges::lower_bound(_colliderIds, id);
    return found != _colliderIds.end() && *found == id ? _colliders[found - _colliderIds.begin()].get() : nullptr;
}

void PhysicsWorld::Step() {
    for (const auto& body : _bodies) body->BeginStep();
    Sync();
    for (const auto& joint : _joints) joint->BeginStep();
    for (const auto& body : _bodies) body->Load();
    for (const auto& joint : _joints) joint->Load();

    // With 0 substeps allowed, Bullet takes the given time as one single step and carries no
    // remainder over.
    _dynamics.stepSimulation(Time::kPhysicsStep, 0);

    const bool hasMoved = StoreDynamicBodies();
    for (const auto& body : _bodies) body->EndStep();
    // Since the last Sync nothing but the bodies' stores can have moved a collider or changed its layer.
    if (hasMoved) Sync();
    _touches.Report();
}

// Parents first, since moving one takes its children along; at one depth in order of enabling.
bool PhysicsWorld::StoreDynamicBodies() {
    _byDepth.clear();
    for (const auto& body : _bodies) {
        if (!body->IsDynamic()) continue;
        body->Settle();
        // The running index settles ties, so the sort never falls back on comparing pointers,
        // whose order can differ between runs.
        _byDepth.emplace_back(DepthOf(body->GetComponent().GetTransform()), _byDepth.size(), body.get());
    }
    std::ranges::sort(_byDepth);
    bool hasMoved = false;
    // Unlike a short-circuiting or, this still stores the remaining bodies once one has moved.
    for (const auto& [depth, order, body] : _byDepth) hasMoved |= body->Store();
    return hasMoved;
}

}  // namespace engine::physics
