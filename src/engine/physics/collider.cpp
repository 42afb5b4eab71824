/*
 * Describes box, sphere, capsule and mesh colliders as a Geometry with the world scale already
 * applied, and answers queries from it. ClosestPoint and AppendWorldTriangles, and through the
 * latter WorldBounds, also work on a disabled collider, since Geometry and transform are enough
 * for them. An enabled collider has a proxy in the physics world as well; the setters merely mark
 * it, and ClosestPoint syncs it before use.
 */
#include "engine/physics/collider.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/internal/collider_proxy.h"
#include "engine/physics/internal/physics_world.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/mesh_renderer.h"

namespace engine {
namespace {

using physics::Geometry;

void AppendMesh(const Mesh& mesh, Vector3 scale, std::vector<Vector3>& corners) {
    // The list may already hold other triangles, so the reversal below starts here. Reversing the
    // whole stretch flips each triangle: a b c, d e f becomes f e d, c b a.
    const size_t first = corners.size();
    for (const uint32_t index : mesh.indices) corners.push_back(mesh.positions[index] * scale);
    // A mirror turns triangles inside out.
    if (scale.x * scale.y * scale.z < 0.0f) std::reverse(corners.begin() + first, corners.end());
}

// Spheres come through here too. The corners lie on the round surface, so the flat faces between
// them run just inside it.
void AppendCapsule(const Geometry& geometry, std::vector<Vector3>& corners) {
    constexpr int kSides = 12;
    constexpr int kRingsInCap = 3;

    const int axis = static_cast<int>(geometry.axis);
    // The rings run from tip to tip, with the equator once for each cap.
    const auto corner = [&](int ring, int side) {
        const bool isUpper = ring > kRingsInCap;
        // Rings 0 to 3 climb from -90 to 0 degrees. Ring 4 is 0 again, as isUpper subtracts one
        // more, and ring 7 reaches 90.
        const float latitude = kPi / 2 * static_cast<float>(ring - kRingsInCap - isUpper) / kRingsInCap;
        // The remainder makes side 12 the same as side 0, which closes the seam exactly.
        const float longitude = 2 * kPi * static_cast<float>(side % kSides) / kSides;
        Vector3 point;
        point[axis] = geometry.radius * std::sin(latitude) + (isUpper ? geometry.halfLine : -geometry.halfLine);
        // Taking the other two axes in cyclic order keeps the winding the same whichever axis the
        // capsule lies along.
        point[(axis + 1) % 3] = geometry.radius * std::cos(latitude) * std::cos(longitude);
        point[(axis + 2) % 3] = geometry.radius * std::cos(latitude) * std::sin(longitude);
        return point;
    };
    // Seven bands join the eight rings; the middle one, between the two equators, is the straight
    // part.
    for (int ring = 0; ring <= 2 * kRingsInCap; ++ring) {
        for (int side = 0; side < kSides; ++side) {
            corners.insert(corners.end(), {corner(ring, side), corner(ring, side + 1), corner(ring + 1, side + 1),
                                           corner(ring, side), corner(ring + 1, side + 1), corner(ring + 1, side)});
        }
    }
}

}  // namespace

void Collider::SetTrigger(bool isTrigger) {
    _isTrigger = isTrigger;
    if (_proxy) _proxy->MarkStale();
}

void Collider::SetExcludedLayers(LayerMask layers) {
    _excludedLayers = layers;
    if (_proxy) _proxy->MarkStale();
}

void Collider::SetCenter(Vector3 center) {
    _center = center;
    if (_proxy) _proxy->MarkStale();
}

Ref<Rigidbody> Collider::AttachedBody() const {
    for (Ref<Transform> transform = GetTransform(); transform; transform = transform->Parent()) {
        const Ref<Rigidbody> body = transform->GetComponent<Rigidbody>();
        // A disabled body is passed over, and the search goes on with the parents.
        if (body && body->Enabled()) return body;
    }
    return {};
}

Bounds Collider::WorldBounds() const {
    std::vector<Vector3> corners;
    AppendWorldTriangles(corners);
    // Starting from a real corner keeps the world's origin out of the box. Without triangles the
    // box is a single point.
    const Vector3 first = corners.empty() ? WorldCenter() : corners.front();
    Bounds bounds{first, first};
    for (const Vector3& corner : corners) bounds.Enclose(corner);
    return bounds;
}

Vector3 Collider::ClosestPoint(Vector3 point) const {
    using namespace physics;

    if (_proxy) {
        // Setters only mark the proxy, so without this the answer could come from an outdated
        // shape or place.
        _proxy->Sync();
        return FromBullet(physics::ClosestPoint(_proxy->Place(), ToBullet(point)));
    }
    const Shape shape(Describe());
    // The pose carries no scale, because Describe has already put it into the shape. The shape's
    // own offset is applied last, so it turns with the object.
    const btTransform pose = ToBullet(WorldCenter(), GetTransform().Rotation()) * At(shape.Offset());
    return FromBullet(physics::ClosestPoint({shape.Get(), pose}, ToBullet(point)));
}

void Collider::AppendWorldTriangles(std::vector<Vector3>& corners) const {
    // Its edges are 2 long because a box's Geometry holds half sizes: a box 3 wide scales it by
    // 1.5.
    static const MeshPtr kCube = MakeBoxMesh(Vector3(2.0f));

    const size_t first = corners.size();
    const Geometry geometry = Describe();
    if (geometry.kind == Geometry::Kind::Capsule) {
        AppendCapsule(geometry, corners);
    } else if (const MeshPtr& mesh = geometry.kind == Geometry::Kind::Box ? kCube : geometry.mesh) {
        AppendMesh(*mesh, geometry.size, corners);
    }

    const Vector3 center = WorldCenter();
    const Quaternion rotation = GetTransform().Rotation();
    // Scale is already in the corners, which leaves rotation and position. Corners that the caller
    // had before stay untouched.
    for (size_t i = first; i < corners.size(); ++i) corners[i] = center + rotation * corners[i];
}

void Collider::MarkChanged() {
    if (_proxy) _proxy->MarkReshaped();
}

void Collider::OnEnable() { _proxy = &physics::PhysicsWorld::Get().Add(*this); }

// The pointer is cleared before the proxy is removed, so later setters find none to mark.
void Collider::OnDisable() { physics::PhysicsWorld::Get().Remove(*std::exchange(_proxy, nullptr)); }

void Collider::OnParentChanged() {
    if (_proxy) _proxy->MarkStale();
}

Geometry Collider::Describe() const { return Describe(GetTransform().WorldScale()); }

Vector3 Collider::WorldCenter() const { return GetTransform().TransformPoint(_center); }

void BoxCollider::SetSize(Vector3 size) {
    _size = size;
    MarkChanged();
}

Geometry BoxCollider::Describe(Vector3 worldScale) const {
    // A mirrored scale must not give a negative size: 2 scaled by -3 becomes a half size of 3.
    return {.kind = Geometry::Kind::Box, .size = glm::abs(_size * worldScale) / 2.0f};
}

void SphereCollider::SetRadius(float radius) {
    _radius = radius;
    MarkChanged();
}

Geometry SphereCollider::Describe(Vector3 worldScale) const {
    const Vector3 scale = glm::abs(worldScale);
    // A sphere stays round under uneven scale by following the largest: radius 0.5 at scale (1, 2,
    // 3) becomes 1.5.
    return {.kind = Geometry::Kind::Capsule, .radius = _radius * std::max({scale.x, scale.y, scale.z})};
}

void CapsuleCollider::SetRadius(float radius) {
    _radius = radius;
    MarkChanged();
}

void CapsuleCollider::SetHeight(float height) {
    _height = height;
    MarkChanged();
}

void CapsuleCollider::SetDirection(Axis direction) {
    _direction = direction;
    MarkChanged();
}

Geometry CapsuleCollider::Describe(Vector3 worldScale) const {
    const Vector3 scale = glm::abs(worldScale);
    const int axis = static_cast<int>(_direction);
    const float radius = _radius * std::max(scale[(axis + 1) % 3], scale[(axis + 2) % 3]);
    // The height includes both caps: height 2 with radius 0.5 leaves 0.5 each way. If it is less
    // than the diameter, the line shrinks to 0 and a sphere remains.
    const float halfLine = std::max(_height * scale[axis] / 2.0f - radius, 0.0f);
    return {.kind = Geometry::Kind::Capsule, .radius = radius, .halfLine = halfLine, .axis = _direction};
}

MeshPtr MeshCollider::SharedMesh() const {
    if (_mesh) return _mesh;
    // Without a mesh of its own it borrows the renderer's, looked up at each call.
    const Ref<MeshRenderer> renderer = GetComponent<MeshRenderer>();
    return renderer ? renderer->mesh : nullptr;
}

void MeshCollider::SetMesh(MeshPtr mesh) {
    _mesh = std::move(mesh);
    MarkChanged();
}

void MeshCollider::SetConvex(bool isConvex) {
    if (std::exchange(_isConvex, isConvex) != isConvex) MarkChanged();
}

Geometry MeshCollider::Describe(Vector3 worldScale) const {
    // The scale keeps its sign here, unlike in the other shapes, so that AppendMesh can tell a
    // mirrored mesh.
    return {.kind = Geometry::Kind::Mesh, .size = worldScale, .mesh = SharedMesh(), .convex = _isConvex};
}

}  // namespace engine
