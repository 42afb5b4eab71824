/*
 * Measures pairs of placed shapes against each other: whether they overlap, how deep one lies in
 * the other, which point is nearest, and where a ray strikes. Bullet's GJK answers while the
 * convex cores are apart, and the slower penetration solver is asked once they meet. Concave
 * targets are handed over triangle by triangle, so the same convex measurements serve both; rays
 * at triangle meshes use Bullet's own walk instead. Results are in world space, and nothing is
 * kept between calls.
 */
#include "engine/physics/internal/narrow_phase.h"

#include <BulletCollision/CollisionShapes/btTriangleShape.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>
#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>
#include <btBulletCollisionCommon.h>

#include <algorithm>

namespace engine::physics {
namespace {

// The cast is unchecked, so callers must already know that the shape is convex.
const btConvexShape* AsConvex(const Placed& placed) { return static_cast<const btConvexShape*>(&placed.shape); }

// Multiplying a vector by a basis from the left applies the inverse rotation, so this is the
// offset from b to a in a's own frame, where the solver expects its starting direction.
btVector3 FirstGuess(const Placed& a, const Placed& b) {
    return (a.pose.getOrigin() - b.pose.getOrigin()) * a.pose.getBasis();
}

/// How far a shape's core reaches along a direction.
btScalar Reach(const Placed& placed, const btVector3& direction) {
    // The direction is turned into the shape's frame for the lookup, and the point found is
    // brought back to the world. The result counts from the world's origin, so it has meaning only
    // when combined with another reach along the same line.
    const btVector3 local = AsConvex(placed)->localGetSupportingVertexWithoutMargin(direction * placed.pose.getBasis());
    return placed.pose(local).dot(direction);
}

/// A convex shape is a core wrapped in a margin. The gap is cheap and exact, and known, while the cores are apart.
std::optional<Gap> GapBetweenCores(const Placed& a, const Placed& b) {
    btGjkEpaSolver2::sResults found;
    // Distance leaves margins out and fails when the cores meet, so an empty result means too deep
    // for this method, not far apart.
    if (!btGjkEpaSolver2::Distance(AsConvex(a), a.pose, AsConvex(b), b.pose, FirstGuess(a, b), found)) return {};

    const btVector3 between = found.witnesses[0] - found.witnesses[1];
    const btScalar length = between.length();
    if (length < 1e-9) return {};
    // Bullet's nearest points can be too near when an edge runs along a face, as an upright capsule does along a box.
    // The cores are never closer than the clear way between them along any direction.
    const btVector3 normal = between / length;
    // This is a's lowest point along the normal less b's highest. With the normal up, a's core
    // starting at y = 3 and b's ending at y = 1, it is -(-3) - 1 = 2.
    const btScalar clearWay = -Reach(a, -normal) - Reach(b, normal);
    // Cores 0.05 apart with margins of 0.04 each give -0.03: the shapes overlap although their
    // cores do not.
    return Gap{std::max(length, clearWay) - a.shape.getMargin() - b.shape.getMargin(), normal};
}

std::optional<Gap> GapAtAnyDepth(const Placed& a, const Placed& b) {
    if (const auto gap = GapBetweenCores(a, b)) return gap;

    btGjkEpaSolver2::sResults found;
    // Unlike Distance, Penetration includes the margins by default, so none are subtracted below.
    if (!btGjkEpaSolver2::Penetration(AsConvex(a), a.pose, AsConvex(b), b.pose, FirstGuess(a, b), found)) return {};
    const btVector3 wayOut = found.witnesses[1] - found.witnesses[0];
    if (wayOut.fuzzyZero()) return {};
    return Gap{-wayOut.length(), wayOut.normalized()};
}

/// Calls visit(const Placed&) with the target itself when it is convex, else with its triangles around `near`.
template <class Visit>
void ForEachConvexPart(const Placed& target, const Placed& near, Visit visit) {
    if (target.shape.isConvex()) return visit(target);
    if (!target.shape.isConcave()) return;

    struct Visitor : btTriangleCallback {
        Visitor(const btTransform& pose, Visit& visit) : pose(pose), visit(visit) {}

        void processTriangle(btVector3* corners, int, int) override {
            // The triangle lives only for this one visit, so a visitor may keep the measured gap
            // but not the Placed.
            btTriangleShape triangle(corners[0], corners[1], corners[2]);
            // A new triangle shape has a default margin, which would thicken the surface.
            triangle.setMargin(0);
            visit(Placed{triangle, pose});
        }

        const btTransform& pose;
        Visit& visit;
    } visitor(target.pose, visit);

    btVector3 min, max;
    // The mesh is searched in its own frame, so the box is taken there too. It only narrows the
    // search: triangles in it may still be clear of the shape.
    near.shape.getAabb(target.pose.inverseTimes(near.pose), min, max);
    static_cast<const btConcaveShape&>(target.shape).processAllTriangles(&visitor, min, max);
}

/// Advances to the plane that separates the ray's tip from the shape, until the two meet.
std::optional<SurfaceHit> CastAtConvex(const Placed& target, const btVector3& origin, const btVector3& direction,
                                       btScalar maxDistance) {
    constexpr btScalar kTouching = 1e-5;
    constexpr int kMostAdvances = 32;

    const btSphereShape tip(0);
    SurfaceHit hit{0, -direction};
    for (int advance = 0; advance < kMostAdvances; ++advance) {
        const auto gap = GapBetweenCores({tip, At(origin + direction * hit.distance)}, target);
        // No gap at the first advance means the ray starts inside, which is a miss. Later it means
        // rounding carried the tip slightly too far, and the last position and normal stand.
        if (!gap || gap->distance < -kTouching) return advance == 0 ? std::nullopt : std::optional(hit);

        const btScalar approach = -direction.dot(gap->normal);
        if (approach <= 0) return {};
        hit.normal = gap->normal;
        if (gap->distance < kTouching) return hit;

        // The shape lies wholly behind the plane, so advancing to it cannot skip a hit. A gap of 1
        // met at 60 degrees from the normal has an approach of 0.5 and advances the tip by 2.
        hit.distance += gap->distance / approach;
        if (hit.distance > maxDistance) return {};
    }
    return {};
}

std::optional<SurfaceHit> CastAtTriangles(const Placed& target, const btVector3& origin, const btVector3& direction,
                                          btScalar maxDistance) {
    struct Nearest : btTriangleRaycastCallback {
        Nearest(const btVector3& from, const btVector3& to) : btTriangleRaycastCallback(from, to, kF_FilterBackfaces) {}

        btScalar reportHit(const btVector3& hitNormal, btScalar fraction, int, int) override {
            normal = hitNormal;
            // The returned fraction becomes the limit for later triangles, so the last normal
            // stored belongs to the nearest hit.
            return fraction;
        }

        std::optional<btVector3> normal;
    } nearest(target.pose.invXform(origin), target.pose.invXform(origin + direction * maxDistance));

    // Bullet's ray walk changes nothing, but is not declared so.
    auto& mesh = const_cast<btBvhTriangleMeshShape&>(static_cast<const btBvhTriangleMeshShape&>(target.shape));
    mesh.performRaycast(&nearest, nearest.m_from, nearest.m_to);
    if (!nearest.normal) return {};
    return SurfaceHit{nearest.m_hitFraction * maxDistance, target.pose.getBasis() * *nearest.normal};
}

}  // namespace

bool Overlap(const Placed& a, const Placed& b) {
    if (!a.shape.isConvex()) return b.shape.isConvex() && Overlap(b, a);

    bool overlaps = false;
    ForEachConvexPart(b, a, [&](const Placed& part) {
        if (overlaps) return;
        const auto gap = GapBetweenCores(a, part);
        // A missing gap counts as overlap because the cores meet. Shapes that merely touch, at
        // exactly 0, do not overlap.
        overlaps = !gap || gap->distance < 0;
    });
    return overlaps;
}

std::optional<Gap> Penetration(const Placed& convex, const Placed& other) {
    std::optional<Gap> deepest;
    ForEachConvexPart(other, convex, [&](const Placed& part) {
        const auto gap = GapAtAnyDepth(convex, part);
        // Starting from 0 admits only real overlaps: of gaps 0.01, -0.02 and -0.05, the last is
        // kept.
        if (gap && gap->distance < (deepest ? deepest->distance : 0)) deepest = gap;
    });
    return deepest;
}

btVector3 ClosestPoint(const Placed& target, const btVector3& point) {
    const btSphereShape tip(0);
    // Only this sphere's bounding box is used, to bring in the triangles within a million units of
    // the point.
    const btSphereShape everywhere(1e6);
    std::optional<Gap> nearest;
    ForEachConvexPart(target, {everywhere, At(point)}, [&](const Placed& part) {
        const Gap gap = GapBetweenCores({tip, At(point)}, part).value_or(Gap{0, {0, 0, 0}});
        if (!nearest || gap.distance < nearest->distance) nearest = gap;
    });
    // The normal leads from the target to the point, so going back along it lands on the surface.
    // A point inside, or a target with no parts to visit, gives the point itself.
    return nearest && nearest->distance > 0 ? point - nearest->normal * nearest->distance : point;
}

std::optional<SurfaceHit> CastRay(const Placed& target, const btVector3& origin, const btVector3& direction,
                                  btScalar maxDistance) {
    if (target.shape.isConvex()) return CastAtConvex(target, origin, direction, maxDistance);
    // CastAtTriangles casts to the mesh type unchecked and relies on this test.
    if (target.shape.getShapeType() != TRIANGLE_MESH_SHAPE_PROXYTYPE) return {};
    return CastAtTriangles(target, origin, direction, maxDistance);
}

}  // namespace engine::physics
