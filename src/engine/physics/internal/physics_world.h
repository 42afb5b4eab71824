#pragma once

#include <btBulletDynamicsCommon.h>

#include <array>
#include <memory>
#include <tuple>
#include <vector>

#include "engine/physics/internal/solver.h"
#include "engine/physics/internal/touch_tracker.h"
#include "engine/world/layers.h"
#include "engine/world/system.h"

namespace engine {
class Collider;
class Joint;
class Rigidbody;
}  // namespace engine

namespace engine::physics {

class BodyProxy;
class ColliderProxy;
class JointProxy;

/// Steps the simulation, and keeps a tree of all colliders for triggers and queries. Everything is kept and
/// visited in order of enabling, so a run can be repeated exactly.
class PhysicsWorld : public System {
public:
    /// Bullet multiplies the two surfaces' values, which makes a friction of 0.6.
    static constexpr btScalar kSurfaceGrip = 0.775;
    /// How far a body rests inside what it touches. Bullet forgets a contact at the slightest gap.
    static constexpr btScalar kRestingDepth = 2e-4;

    PhysicsWorld();
    ~PhysicsWorld() override;

    static PhysicsWorld& Get();

    void Run(Phase phase) override;

    ColliderProxy& Add(Collider& collider);
    BodyProxy& Add(Rigidbody& body);
    JointProxy& Add(Joint& joint);
    void Remove(ColliderProxy& collider);
    void Remove(BodyProxy& body);
    void Remove(JointProxy& joint);

    LayerMask LayersMetBy(int layer) const { return _matrix.at(layer); }
    void SetLayersMeet(int a, int b, bool meet);

    /// Brings every collider up to date with its object.
    void Sync();
    const std::vector<std::unique_ptr<ColliderProxy>>& Colliders() const { return _colliders; }
    /// Those whose overlaps may differ from the last step's, in no order; a new collider is among them.
    const std::vector<ColliderProxy*>& ChangedColliders() const { return _changed; }
    void NoteChanged(ColliderProxy& collider) { _changed.push_back(&collider); }
    /// After the step's overlaps have been found.
    void ClearChanged();
    /// Null once that collider has been disabled.
    const ColliderProxy* Find(uint64_t id) const;

    /// Calls visit(const ColliderProxy&) for the colliders that may reach into a box, or lie on a line.
    template <class Visit>
    void ForEachIn(const btDbvtVolume& volume, Visit visit) const {
        LeafVisitor<Visit> visitor(visit);
        _tree.collideTV(_tree.m_root, volume, visitor);
    }
    /// As ForEachIn, for the triggers alone: the only colliders that a solid can trigger.
    template <class Visit>
    void ForEachTriggerIn(const btDbvtVolume& volume, Visit visit) const {
        LeafVisitor<Visit> visitor(visit);
        _triggerTree.collideTV(_triggerTree.m_root, volume, visitor);
    }
    template <class Visit>
    void ForEachAlong(const btVector3& from, const btVector3& to, Visit visit) const {
        LeafVisitor<Visit> visitor(visit);
        btDbvt::rayTest(_tree.m_root, from, to, visitor);
    }

    btDbvt& Tree() { return _tree; }
    btDbvt& TriggerTree() { return _triggerTree; }
    btDiscreteDynamicsWorld& Dynamics() { return _dynamics; }

private:
    template <class Visit>
    struct LeafVisitor : btDbvt::ICollide {
        explicit LeafVisitor(Visit& visit) : visit(visit) {}

        using ICollide::Process;
        void Process(const btDbvtNode* leaf) override { visit(*static_cast<const ColliderProxy*>(leaf->data)); }

        Visit& visit;
    };

    void Step();
    /// Whether it moved any.
    bool StoreDynamicBodies();

    btDefaultCollisionConfiguration _configuration;
    btCollisionDispatcher _dispatcher{&_configuration};
    btDbvtBroadphase _broadPhase;
    Solver _solver;
    btDiscreteDynamicsWorld _dynamics{&_dispatcher, &_broadPhase, &_solver, &_configuration};
    btDbvt _tree;
    /// The triggers' leaves again, with the same volumes.
    btDbvt _triggerTree;

    std::array<LayerMask, Layers::kCount> _matrix;
    std::vector<std::unique_ptr<ColliderProxy>> _colliders;
    /// The colliders' ids in the same order, rising, for finding one by its id without visiting the others.
    std::vector<uint64_t> _colliderIds;
    std::vector<std::unique_ptr<BodyProxy>> _bodies;
    std::vector<std::unique_ptr<JointProxy>> _joints;
    std::vector<ColliderProxy*> _changed;
    /// Kept from step to step, so that sorting by depth allocates nothing.
    std::vector<std::tuple<int, std::size_t, BodyProxy*>> _byDepth;
    uint64_t _lastColliderId = 0;
    TouchTracker _touches{*this};
};

}  // namespace engine::physics
