#pragma once

#include <memory>
#include <vector>

#include "engine/math/math.h"
#include "engine/math/shapes.h"
#include "engine/physics/axis.h"
#include "engine/world/component.h"
#include "engine/world/layers.h"

namespace engine {

struct Mesh;
class Rigidbody;

namespace physics {
class ColliderProxy;
struct Geometry;
}  // namespace physics

/// A solid shape or a trigger volume. It follows its transform, scale included, and belongs to the nearest
/// Rigidbody on or above its object.
///
/// Two overlapping colliders get trigger callbacks when one of them is a trigger, one of them has a body (and not
/// the same as the other's) and their layers meet. The callbacks go to each collider's object and to its body's
/// object. Stay comes in every step, the first included. Disabling or destroying a collider sends no exit.
class Collider : public Component {
public:
    Collider() { executionOrder = kEngineOrder; }

    bool IsTrigger() const { return _isTrigger; }
    void SetTrigger(bool isTrigger);

    /// Layers it passes through whatever the layer matrix says. Queries are not affected.
    LayerMask ExcludedLayers() const { return _excludedLayers; }
    void SetExcludedLayers(LayerMask layers);

    /// The shape's middle in the object's own space.
    Vector3 Center() const { return _center; }
    void SetCenter(Vector3 center);

    // These also work while the collider is disabled or not yet created.
    Ref<Rigidbody> AttachedBody() const;
    Bounds WorldBounds() const;
    /// The point itself when it is inside.
    Vector3 ClosestPoint(Vector3 point) const;
    /// Adds three corners for each triangle of its surface, wound as a Mesh's are. Round shapes are approximated.
    void AppendWorldTriangles(std::vector<Vector3>& corners) const;

protected:
    void MarkChanged();

private:
    friend class physics::ColliderProxy;

    void OnEnable() override;
    void OnDisable() override;
    void OnParentChanged() override;

    virtual physics::Geometry Describe(Vector3 worldScale) const = 0;
    physics::Geometry Describe() const;
    Vector3 WorldCenter() const;

    bool _isTrigger = false;
    LayerMask _excludedLayers;
    Vector3 _center{0.0f};
    physics::ColliderProxy* _proxy = nullptr;
};

class BoxCollider : public Collider {
public:
    Vector3 Size() const { return _size; }
    void SetSize(Vector3 size);

private:
    physics::Geometry Describe(Vector3 worldScale) const override;

    Vector3 _size{1.0f};
};

/// Stays round: its radius follows the largest of the three scales.
class SphereCollider : public Collider {
public:
    float Radius() const { return _radius; }
    void SetRadius(float radius);

private:
    physics::Geometry Describe(Vector3 worldScale) const override;

    float _radius = 0.5f;
};

/// Its height follows the scale along its axis, and its radius the larger of the other two.
class CapsuleCollider : public Collider {
public:
    float Radius() const { return _radius; }
    void SetRadius(float radius);

    /// From tip to tip.
    float Height() const { return _height; }
    void SetHeight(float height);

    Axis Direction() const { return _direction; }
    void SetDirection(Axis direction);

private:
    physics::Geometry Describe(Vector3 worldScale) const override;

    float _radius = 0.5f;
    float _height = 2.0f;
    Axis _direction = Axis::Y;
};

/// Collides as a mesh's triangles, as they were when first needed. Set the mesh again after editing it.
class MeshCollider : public Collider {
public:
    /// Unless one is set, the mesh of the MeshRenderer on the same object.
    std::shared_ptr<Mesh> SharedMesh() const;
    void SetMesh(std::shared_ptr<Mesh> mesh);

    /// A convex collider is the mesh's solid hull; any other is only its surface. A mesh that is convex anyway,
    /// or that belongs to a dynamic body, is always taken as its hull.
    bool IsConvex() const { return _isConvex; }
    void SetConvex(bool isConvex);

private:
    physics::Geometry Describe(Vector3 worldScale) const override;

    std::shared_ptr<Mesh> _mesh;
    bool _isConvex = false;
};

}  // namespace engine
