#pragma once

#include <optional>
#include <span>

#include "engine/core/ref.h"
#include "engine/math/math.h"
#include "engine/world/layers.h"

namespace engine {

class Collider;

struct RayHit {
    Ref<Collider> collider;
    Vector3 point{0.0f};
    Vector3 normal{0.0f};
    float distance = 0.0f;
};

/// The world's settings and queries. A query sees every change made before it.
namespace physics {

inline constexpr Vector3 kGravity{0.0f, -9.81f, 0.0f};

/// The layer matrix, for contacts and triggers alike. At first every layer meets every other.
bool LayersMeet(int a, int b);
void SetLayersMeet(int a, int b, bool meet);
/// Sets a layer's whole row and column: it meets these layers and no others.
void SetLayerMeetsOnly(int layer, LayerMask others);

enum class Triggers { Hit, Ignore };

/// The nearest hit. A ray ignores a collider that it starts in.
std::optional<RayHit> Raycast(Vector3 origin, Vector3 direction, float maxDistance, LayerMask layers = LayerMask::All(),
                              Triggers triggers = Triggers::Hit);
std::optional<RayHit> Linecast(Vector3 from, Vector3 to, LayerMask layers = LayerMask::All(),
                               Triggers triggers = Triggers::Hit);

/// Fills `results` with as many of the overlapped colliders as fit, oldest first, and returns their number.
int OverlapSphere(Vector3 center, float radius, std::span<Ref<Collider>> results, LayerMask layers = LayerMask::All(),
                  Triggers triggers = Triggers::Hit);
/// As OverlapSphere, for everything within `radius` of the line between the two points.
int OverlapCapsule(Vector3 from, Vector3 to, float radius, std::span<Ref<Collider>> results,
                   LayerMask layers = LayerMask::All(), Triggers triggers = Triggers::Hit);

}  // namespace physics
}  // namespace engine
