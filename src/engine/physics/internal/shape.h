#pragma once

#include <memory>

#include "engine/physics/internal/bullet_math.h"
#include "engine/physics/internal/geometry.h"

class btCollisionShape;
class btTriangleMesh;

namespace engine::physics {

/// The Bullet shape for a Geometry.
class Shape {
public:
    explicit Shape(Geometry geometry);
    ~Shape();

    btCollisionShape& Get() const { return *_shape; }
    /// Where the Bullet shape's origin lies, seen from the geometry's.
    const btVector3& Offset() const { return _offset; }
    /// Half of its smallest extent.
    btScalar HalfThickness() const;

    bool Matches(const Geometry& geometry) const;
    /// Takes on another size. What Get() returned before may be gone afterwards.
    void Resize(Geometry geometry);

private:
    void Build();
    void BuildMesh();
    void ScaleHull();

    Geometry _geometry;
    std::unique_ptr<btTriangleMesh> _triangles;
    std::unique_ptr<btCollisionShape> _shape;
    btVector3 _offset{0, 0, 0};
    btVector3 _hullCenter{0, 0, 0};
    btVector3 _hullHalfSize{0, 0, 0};
};

}  // namespace engine::physics
