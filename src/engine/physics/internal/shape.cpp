/*
 * Turns a Geometry into a Bullet collision shape and reshapes it when the size changes. Build()
 * chooses between a capsule or sphere, a box, a mesh and an empty shape. A mesh is welded first,
 * then becomes a hull if it is marked convex or proves to be a convex solid, and a triangle mesh
 * otherwise. Hull points are stored unscaled around the centre of their bounds, so Resize() can
 * keep them and only call ScaleHull(), which also sets the offset. Everything else is built anew.
 */
#include "engine/physics/internal/shape.h"

#include <btBulletCollisionCommon.h>

#include <algorithm>
#include <array>
#include <map>

#include "engine/render/mesh.h"

namespace engine::physics {
namespace {

/// Bullet rounds edges by this much. Its default would leave a groove between neighbouring blocks.
constexpr btScalar kMargin = 0.004;
/// What is scaled to nothing keeps this size.
constexpr float kSmallest = 0.001f;

/// A mesh's distinct positions, and its triangles over them.
struct WeldedMesh {
    std::vector<Vector3> points;
    std::vector<std::array<int, 3>> triangles;
};

WeldedMesh Weld(const Mesh& mesh) {
    WeldedMesh welded;
    // Corners are matched by position rounded to a grid of 0.0001. 0.12341 and 0.12344 both round
    // to cell 1234 and share one point, while 0.12346 falls into 1235.
    std::map<std::array<int, 3>, int> known;
    const auto find = [&](size_t corner) {
        const Vector3 point = mesh.positions[mesh.indices[corner]];
        const glm::ivec3 cell(glm::round(point * 1e4f));
        const auto [entry, isNew] = known.try_emplace({cell.x, cell.y, cell.z}, static_cast<int>(welded.points.size()));
        if (isNew) welded.points.push_back(point);
        return entry->second;
    };
    for (size_t i = 0; i + 2 < mesh.indices.size(); i += 3)
        welded.triangles.push_back({find(i), find(i + 1), find(i + 2)});
    return welded;
}

// Neighbours with the same winding run along their shared edge in opposite directions, so in a
// closed mesh the edges and their reverses are the same multiset. A lone triangle 0, 1, 2 has (0,
// 1) but not (1, 0), and fails.
bool IsClosed(const WeldedMesh& mesh) {
    std::vector<std::pair<int, int>> forwards, backwards;
    for (const auto& triangle : mesh.triangles) {
        for (int i = 0; i < 3; ++i) {
            forwards.emplace_back(triangle[i], triangle[(i + 1) % 3]);
            backwards.emplace_back(triangle[(i + 1) % 3], triangle[i]);
        }
    }
    std::ranges::sort(forwards);
    std::ranges::sort(backwards);
    return forwards == backwards;
}

/// Such a mesh is better served by its hull, which has an inside and no inner edges to snag on.
bool IsConvexSolid(const WeldedMesh& mesh) {
    constexpr float kTolerance = 1e-3f;
    // A flat sheet with two sides is closed and has no point above any face, so some point must
    // also lie clearly below one.
    bool hasDepth = false;
    for (const auto& [a, b, c] : mesh.triangles) {
        const Vector3 origin = mesh.points[a];
        const Vector3 normal = Normalized(Cross(mesh.points[b] - origin, mesh.points[c] - origin));
        for (const Vector3& point : mesh.points) {
            const float height = Dot(point - origin, normal);
            if (height > kTolerance) return false;
            hasDepth |= height < -kTolerance;
        }
    }
    return hasDepth && IsClosed(mesh);
}

std::unique_ptr<btCollisionShape> MakeBox(Vector3 halfSize) {
    // Flat or negative half sizes are raised too: (1, 0, 1) becomes (1, 0.001, 1).
    auto box = std::make_unique<btBoxShape>(ToBullet(glm::max(halfSize, kSmallest)));
    box->setMargin(std::min(box->getMargin(), kMargin));
    return box;
}

std::unique_ptr<btCollisionShape> MakeCapsule(const Geometry& geometry) {
    const float radius = std::max(geometry.radius, kSmallest);
    // Bullet's capsule height runs between the centres of the caps. With radius 0.5 and halfLine
    // 0.5 it is 1, and the whole capsule is 2 long.
    if (geometry.halfLine <= 0.0f) return std::make_unique<btSphereShape>(radius);
    if (geometry.axis == Axis::X) return std::make_unique<btCapsuleShapeX>(radius, 2.0f * geometry.halfLine);
    if (geometry.axis == Axis::Z) return std::make_unique<btCapsuleShapeZ>(radius, 2.0f * geometry.halfLine);
    return std::make_unique<btCapsuleShape>(radius, 2.0f * geometry.halfLine);
}

}  // namespace

Shape::Shape(Geometry geometry) : _geometry(std::move(geometry)) { Build(); }

// Defined here because the header only forward-declares the Bullet types that the unique_ptrs must
// delete.
Shape::~Shape() = default;

btScalar Shape::HalfThickness() const {
    btVector3 min, max;
    _shape->getAabb(btTransform::getIdentity(), min, max);
    const btVector3 size = max - min;
    return size[size.minAxis()] / 2;
}

// Turning an object disturbs its world scale in the last digits, which is no reason to rebuild.
bool Shape::Matches(const Geometry& geometry) const {
    constexpr float kTolerance = 1e-4f;
    return geometry.mesh == _geometry.mesh && geometry.convex == _geometry.convex &&
           Distance(geometry.size, _geometry.size) < kTolerance &&
           std::abs(geometry.radius - _geometry.radius) < kTolerance &&
           std::abs(geometry.halfLine - _geometry.halfLine) < kTolerance;
}

void Shape::Resize(Geometry geometry) {
    // Worked out before _geometry is overwritten, since it compares the old mesh with the new.
    const bool keepsHull = _shape->getShapeType() == CONVEX_HULL_SHAPE_PROXYTYPE && geometry.mesh == _geometry.mesh &&
                           geometry.convex == _geometry.convex;
    _geometry = std::move(geometry);
    if (keepsHull) {
        ScaleHull();
    } else {
        Build();
    }
}

void Shape::Build() {
    // Only ScaleHull() sets an offset, so one left by an earlier hull must not survive into
    // another shape.
    _offset.setZero();
    if (_geometry.kind == Geometry::Kind::Capsule) {
        _shape = MakeCapsule(_geometry);
    } else if (_geometry.kind == Geometry::Kind::Box) {
        _shape = MakeBox(_geometry.size);
    } else if (_geometry.mesh && _geometry.mesh->TriangleCount() > 0) {
        BuildMesh();
    } else {
        // Even without triangles there is a shape, as Get() and HalfThickness() dereference it
        // unconditionally.
        _shape = std::make_unique<btEmptyShape>();
    }
}

void Shape::BuildMesh() {
    const WeldedMesh mesh = Weld(*_geometry.mesh);
    if (_geometry.convex || IsConvexSolid(mesh)) {
        Bounds bounds{mesh.points[0], mesh.points[0]};
        for (const Vector3& point : mesh.points) bounds.Enclose(point);
        _hullCenter = ToBullet(bounds.Center());
        _hullHalfSize = ToBullet(bounds.Extents());

        auto hull = std::make_unique<btConvexHullShape>();
        hull->setMargin(kMargin);
        // Passing false puts off recomputing the bounds for each point; setLocalScaling() in
        // ScaleHull() does it once at the end.
        for (const Vector3& point : mesh.points) hull->addPoint(ToBullet(point) - _hullCenter, false);
        _shape = std::move(hull);
        ScaleHull();
        return;
    }

    // The Bullet shape points into _triangles without owning it, so the old shape goes first.
    _shape.reset();
    _triangles = std::make_unique<btTriangleMesh>();
    const auto corner = [&](int index) { return ToBullet(mesh.points[index] * _geometry.size); };
    // Scaling by an odd number of negative factors turns triangles inside out, so two corners are
    // swapped: (-1, 1, 1) needs it, (-1, -1, 1) does not.
    const bool mirrored = _geometry.size.x * _geometry.size.y * _geometry.size.z < 0.0f;
    for (const auto& [a, b, c] : mesh.triangles) {
        _triangles->addTriangle(corner(a), corner(mirrored ? c : b), corner(mirrored ? b : c));
    }
    _shape = std::make_unique<btBvhTriangleMeshShape>(_triangles.get(), true);
}

// A hull's margin lies outside it, so it is shrunk by as much to stand level with a box of the same size.
void Shape::ScaleHull() {
    btVector3 scale = ToBullet(_geometry.size);
    // Taken before the loop shrinks the scale, which would otherwise shift the centre as well.
    _offset = _hullCenter * scale;
    for (int axis = 0; axis < 3; ++axis) {
        const btScalar half = std::abs(_hullHalfSize[axis] * scale[axis]);
        // A half size of 0.5 is scaled by 0.496 / 0.5, and the margin of 0.004 brings it back to
        // 0.5. Axes of 0.008 or less are left alone, which also avoids dividing by zero.
        if (half > 2 * kMargin) scale[axis] *= (half - kMargin) / half;
    }
    _shape->setLocalScaling(scale);
}

}  // namespace engine::physics
