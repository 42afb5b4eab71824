/*
 * Answers ray and overlap queries against the physics world and edits which layers meet. A query
 * syncs the world first, lets a broad pass offer colliders near the ray or box, and runs the exact
 * test on those that pass the layer and trigger filter. Linecast and OverlapSphere are special
 * cases of Raycast and OverlapCapsule.
 */
#include "engine/physics/physics.h"

#include <algorithm>

#include "engine/physics/internal/collider_proxy.h"
#include "engine/physics/internal/physics_world.h"

namespace engine::physics {
namespace {

/// Keeps an endless ray's end a number.
constexpr float kLongestRay = 1e5f;

bool IsWanted(const ColliderProxy& collider, LayerMask layers, Triggers triggers) {
    return (collider.layerBit & layers.bits) && (triggers == Triggers::Hit || !collider.IsTrigger());
}

PhysicsWorld& SyncedWorld() {
    PhysicsWorld& world = PhysicsWorld::Get();
    world.Sync();
    return world;
}

}  // namespace

bool LayersMeet(int a, int b) { return PhysicsWorld::Get().LayersMetBy(a).Contains(b); }

void SetLayersMeet(int a, int b, bool meet) { PhysicsWorld::Get().SetLayersMeet(a, b, meet); }

// The loop includes the layer itself, so it goes on meeting its own kind only if `others` contains
// it.
void SetLayerMeetsOnly(int layer, LayerMask others) {
    for (int other = 0; other < Layers::kCount; ++other) SetLayersMeet(layer, other, others.Contains(other));
}

std::optional<RayHit> Raycast(Vector3 origin, Vector3 direction, float maxDistance, LayerMask layers,
                              Triggers triggers) {
    // The negated test also refuses a distance that is not a number. A Linecast between equal
    // points ends here without a hit.
    if (Normalized(direction) == kZero || !(maxDistance > 0.0f)) return {};

    const btVector3 from = ToBullet(origin);
    const btVector3 along = ToBullet(direction).normalized();
    btScalar reach = std::min(maxDistance, kLongestRay);
    std::optional<RayHit> nearest;
    SyncedWorld().ForEachAlong(from, from + along * reach, [&](const ColliderProxy& collider) {
        if (!IsWanted(collider, layers, triggers)) return;
        const auto hit = CastRay(collider.Place(), from, along, reach);
        if (!hit) return;
        // Later casts reach only as far as the nearest hit so far, which is why a new hit replaces
        // the old one without a comparison.
        reach = hit->distance;
        nearest = {collider.GetCollider(), FromBullet(from + along * reach), FromBullet(hit->normal),
                   static_cast<float>(reach)};
    });
    return nearest;
}

std::optional<RayHit> Linecast(Vector3 from, Vector3 to, LayerMask layers, Triggers triggers) {
    return Raycast(from, to - from, Distance(from, to), layers, triggers);
}

int OverlapSphere(Vector3 center, float radius, std::span<Ref<Collider>> results, LayerMask layers, Triggers triggers) {
    return OverlapCapsule(center, center, radius, results, layers, triggers);
}

int OverlapCapsule(Vector3 from, Vector3 to, float radius, std::span<Ref<Collider>> results, LayerMask layers,
                   Triggers triggers) {
    // Bullet measures a capsule's height between the centres of its caps, so equal end points make
    // a sphere.
    const btCapsuleShapeZ capsule(std::max(radius, 0.0f), Distance(from, to));
    const Placed probe{capsule, ToBullet((from + to) / 2.0f, LookRotation(to - from))};
    btVector3 min, max;
    capsule.getAabb(probe.pose, min, max);

    // The oldest are kept when the buffer is too small, so debris cannot crowd out what it was broken from.
    size_t count = 0;
    SyncedWorld().ForEachIn(btDbvtVolume::FromMM(min, max), [&](const ColliderProxy& collider) {
        if (!IsWanted(collider, layers, triggers) || !Overlap(probe, collider.Place())) return;
        Ref<Collider> carried = collider.GetCollider();
        // Keeps the results sorted by id while passing the younger collider on. With room for two
        // and ids 4 and 9 kept, 6 takes the place of 9, which is then carried past the end and
        // dropped.
        for (Ref<Collider>& kept : results.first(count)) {
            if (carried->InstanceId() < kept->InstanceId()) std::swap(carried, kept);
        }
        if (count < results.size()) results[count++] = carried;
    });
    return static_cast<int>(count);
}

}  // namespace engine::physics
