/*
 * Moves a compound of shapes in short strides and pushes it out of whatever it overlaps after each
 * one. Move() gathers the obstacles along the way once, then tries each stride on a copy of the
 * pose, which StepOut() corrects by asking Deepest() repeatedly. A stride that stays wedged ends
 * the move at the last pose accepted.
 */
#include "engine/physics/internal/slide.h"

#include <algorithm>

#include "engine/physics/internal/collider_proxy.h"
#include "engine/physics/internal/physics_world.h"

namespace engine::physics {
namespace {

constexpr btScalar kShortestStride = 0.02;
constexpr int kMostStrides = 256;
constexpr int kMostStepsOut = 6;
constexpr btScalar kNoDepth = 2 * PhysicsWorld::kRestingDepth;
/// An overlap this deep that stepping out cannot undo means that the way is too narrow.
constexpr btScalar kWedged = 0.005;

}  // namespace

Slide::Slide(PhysicsWorld& world, const btCompoundShape& shapes, btScalar halfThickness, const btVector3& freeAxes)
    : _world(world), _shapes(shapes), _stride(std::max(halfThickness / 2, kShortestStride)), _freeAxes(freeAxes) {}

void Slide::Move(btTransform& pose, const btVector3& displacement, btVector3& velocity) {
    GatherObstacles(pose, displacement);
    if (_obstacles.empty()) {
        pose.getOrigin() += displacement;
        return;
    }

    // A displacement of 1 with a stride of 0.15 takes 7 strides. Even a displacement of zero takes
    // one, so a resting body is still pushed out of what overlaps it.
    const int strides = std::clamp(CeilToInt(displacement.length() / _stride), 1, kMostStrides);
    for (int i = 0; i < strides; ++i) {
        btTransform next = pose;
        next.getOrigin() += displacement / strides;
        if (const btScalar depth = StepOut(next, velocity); depth > kWedged) {
            // One that is wedged already may still move, so long as it gets no deeper.
            const auto before = Deepest(pose);
            // Distances are negative in an overlap: at -0.02 the next pose may be up to 0.02 +
            // kNoDepth deep.
            if (!before || depth > kNoDepth - before->distance) return;
        }
        pose = next;
    }
}

void Slide::GatherObstacles(const btTransform& pose, const btVector3& displacement) {
    btVector3 min, max;
    _shapes.getAabb(pose, min, max);
    btDbvtVolume reach = btDbvtVolume::FromMM(min, max);
    reach.SignedExpand(displacement);
    // Room for stepping out sideways, where obstacles beyond the swept box may be met.
    reach.Expand(btVector3(_stride, _stride, _stride));

    _obstacles.clear();
    _world.ForEachIn(reach, [&](const ColliderProxy& collider) {
        if (collider.IsObstacle()) _obstacles.push_back(&collider);
    });
}

std::optional<Gap> Slide::Deepest(const btTransform& pose) const {
    std::optional<Gap> deepest;
    for (int i = 0; i < _shapes.getNumChildShapes(); ++i) {
        const Placed part{*_shapes.getChildShape(i), pose * _shapes.getChildTransform(i)};
        const auto& filter = *static_cast<const Filter*>(part.shape.getUserPointer());
        for (const ColliderProxy* obstacle : _obstacles) {
            if (!filter.Collides(*obstacle)) continue;
            const auto gap = Penetration(part, obstacle->Place());
            // A surface that faces along a frozen axis cannot be stepped out of.
            if (!gap || (gap->normal * _freeAxes).length2() < 0.05) continue;
            // Overlaps shallower than kNoDepth are ignored. StepOut() leaves kRestingDepth, half
            // of that, so a corrected contact is not found again.
            if (gap->distance < (deepest ? deepest->distance : -kNoDepth)) deepest = gap;
        }
    }
    return deepest;
}

btScalar Slide::StepOut(btTransform& pose, btVector3& velocity) const {
    for (int step = 0;; ++step) {
        const auto gap = Deepest(pose);
        if (!gap) return 0;
        if (step == kMostStepsOut) return -gap->distance;

        const btVector3 outwards = gap->normal * _freeAxes;
        // Dividing by the squared length makes up for the frozen axes. With normal (0.6, 0.8, 0)
        // and y frozen, clearing a depth d takes a move of d / 0.6 along x, which gains exactly d
        // along the normal.
        pose.getOrigin() -= outwards * ((gap->distance + PhysicsWorld::kRestingDepth) / outwards.length2());
        // Only motion into the surface is removed; motion away from it or along it stays.
        velocity -= outwards * (std::min(velocity.dot(outwards), btScalar(0)) / outwards.length2());
    }
}

}  // namespace engine::physics
