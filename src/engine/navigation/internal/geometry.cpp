/*
 * Walks scene objects and collects, in world space, what a navigation mesh is built from.
 * Geometry::Gather lends its result by reference to a Gatherer, which recurses from the surface's
 * object or the scene's roots and appends as it goes. The modifier in force travels down as an
 * argument, so siblings do not affect one another. Colliders and top volumes end in AddShape as
 * triangles, while mark volumes become boxes.
 */
#include "engine/navigation/internal/geometry.h"

#include <algorithm>
#include <cmath>

#include "engine/navigation/internal/meshes.h"
#include "engine/navigation/nav_agent.h"
#include "engine/navigation/nav_obstacle.h"
#include "engine/navigation/nav_surface.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/world/scene.h"
#include "engine/world/world.h"

namespace engine::nav {
namespace {

/// Walks a tree of objects and adds what a surface takes from it.
class Gatherer {
public:
    Gatherer(const NavSurface& surface, Geometry& geometry) : _surface(surface), _geometry(geometry) {}

    void Visit(const SceneObject& object, const NavModifier* modifier) {
        // Returning here skips the children too, so nothing below a moving or inactive object is
        // gathered.
        if (!object.ActiveInHierarchy() || object.IsBeingDestroyed() || IsMobile(object)) return;
        for (const NavModifier* own : object.GetComponents<NavModifier>()) {
            // A matching modifier replaces the inherited one as a whole: one without overrideArea
            // puts its subtree back on plain ground, even below a parent that sets an area. Of
            // several on one object the last wins.
            if (own->Enabled() && IsForUs(own->agentType)) modifier = own;
        }
        // Layer and ignore hold back just the colliders. Volumes and children are still visited,
        // so a child with its own modifier can be taken again.
        if (_surface.layers.Contains(object.Layer()) && !(modifier && modifier->ignore)) {
            const AreaId area = modifier && modifier->overrideArea ? AreaOf(modifier->area) : kPlainGround;
            for (const Collider* collider : object.GetComponents<Collider>()) AddCollider(*collider, area);
        }
        for (const NavVolume* volume : object.GetComponents<NavVolume>()) AddVolume(*volume);
        for (const Transform* child : object.GetTransform().Children()) Visit(child->GetObject(), modifier);
    }

private:
    static bool IsMobile(const SceneObject& object) {
        return object.GetComponent<Rigidbody>() || object.GetComponent<NavAgent>() ||
               object.GetComponent<NavObstacle>();
    }

    static AreaId AreaOf(std::string_view name) { return World::Get<Meshes>().Area(name); }

    bool IsForUs(const std::string& agentType) const {
        return agentType.empty() || agentType == _surface.agentType.name;
    }

    void AddCollider(const Collider& collider, AreaId area) {
        if (!collider.Enabled() || collider.IsTrigger()) return;
        std::vector<Vector3> corners;
        collider.AppendWorldTriangles(corners);
        const auto* mesh = dynamic_cast<const MeshCollider*>(&collider);
        AddShape(corners, area, !mesh || mesh->IsConvex());
    }

    void AddVolume(const NavVolume& volume) {
        if (!volume.Enabled() || !IsForUs(volume.agentType)) return;
        const Transform& transform = volume.GetTransform();
        const AreaId area = AreaOf(volume.area);
        if (volume.kind == NavVolume::Kind::Mark) {
            return _geometry.marks.push_back(AreaBox::Of(transform, volume.center, volume.size, area));
        }
        const auto top = [&](float x, float z) {
            return transform.TransformPoint(volume.center + 0.5f * volume.size * Vector3(x, 1, z));
        };
        // Two triangles wound so that their normals point up. They are a bare sheet, so no
        // interior is put beneath them.
        AddShape({top(-1, -1), top(-1, 1), top(1, 1), top(-1, -1), top(1, 1), top(1, -1)}, area, false);
    }

    void AddShape(const std::vector<Vector3>& corners, AreaId area, bool isSolid) {
        if (corners.empty()) return;
        // A unit normal's y is the cosine of the tilt: with maxSlope 45, upward must be at least
        // about 0.71. Steeper triangles are still added, but stay kNoGround.
        const float flatEnough = std::cos(_surface.agentType.maxSlope * kDegreesToRadians);
        const float bottom = std::ranges::min(corners, {}, [](Vector3 corner) { return corner.y; }).y;
        for (size_t i = 0; i + 2 < corners.size(); i += 3) {
            Triangle triangle{{corners[i], corners[i + 1], corners[i + 2]}};
            const float upward = triangle.Normal().y;
            if (upward >= flatEnough) triangle.area = area;
            _geometry.triangles.push_back(triangle);
            // With maxStep 0.4, the triangle's lowest corner must be more than 0.8 above the
            // shape's bottom.
            const bool isRoomy = triangle.GetBounds().min.y - bottom > _surface.agentType.maxStep * 2;
            if (isSolid && upward > 0.01f && isRoomy) _geometry.interiors.push_back({triangle, bottom});
        }
    }

    const NavSurface& _surface;
    Geometry& _geometry;
};

}  // namespace

Bounds Triangle::GetBounds() const {
    return {glm::min(corners[0], glm::min(corners[1], corners[2])),
            glm::max(corners[0], glm::max(corners[1], corners[2]))};
}

AreaBox AreaBox::Of(const Transform& transform, Vector3 center, Vector3 size, AreaId area) {
    // A tilted transform keeps just its heading. An x axis that points straight up has none, so
    // kRight stands in.
    const Vector3 right = Normalized(Flat(transform.Right()));
    return {transform.TransformPoint(center), 0.5f * glm::abs(size * transform.WorldScale()),
            right == kZero ? kRight : right, area};
}

bool AreaBox::Contains(Vector3 point) const {
    const Vector3 offset = point - center;
    return std::abs(offset.y) <= halfSize.y && std::abs(glm::dot(offset, right)) <= halfSize.x &&
           std::abs(glm::dot(offset, Forward())) <= halfSize.z;
}

Bounds AreaBox::GetBounds() const {
    // Projects the turned box onto the world axes: half sizes of 1 at 45 degrees reach about 1.41
    // along x and z.
    const Vector3 extents = glm::abs(right) * halfSize.x + kUp * halfSize.y + glm::abs(Forward()) * halfSize.z;
    return {center - extents, center + extents};
}

Geometry Geometry::Gather(const NavSurface& surface) {
    Geometry geometry;
    Gatherer gatherer(surface, geometry);
    if (surface.collect == NavCollect::Children) {
        // Starting from null means that modifiers on the surface's parents have no say.
        gatherer.Visit(surface.GetObject(), nullptr);
    } else {
        for (const Transform* root : surface.GetObject().GetScene().Roots()) gatherer.Visit(root->GetObject(), nullptr);
    }
    return geometry;
}

}  // namespace engine::nav
