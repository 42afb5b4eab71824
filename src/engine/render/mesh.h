#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/math/color.h"
#include "engine/math/math.h"
#include "engine/math/shapes.h"

namespace engine {

/// Triangles of one part that lie close together, face much the same way and follow the same bone, so that a view
/// can skip them all when it sees the back of every one or none of them.
struct FacingGroup {
    static constexpr int kNoBone = -1;     ///< Its vertices have no bone and follow the whole mesh.
    static constexpr int kManyBones = -2;  ///< Its vertices follow different bones.

    std::uint32_t firstIndex = 0;
    std::uint32_t indexCount = 0;
    int bone = kNoBone;
    /// Every front's direction lies within an angle of this one; the cosine is 0 or less when they spread too far.
    Vector3 axis{0.0f};
    float cosSpread = 0.0f;
    float sinSpread = 1.0f;
    /// A box around its triangles, and how far they reach from its centre.
    Bounds bounds;
    float radius = 0.0f;
};

/// Triangles in main memory, shared by renderers and colliders.
/// The front of triangle (a, b, c) faces along cross(b - a, c - a), which is clockwise to its viewer.
struct Mesh {
    std::string name;
    std::vector<Vector3> positions;

    // Each of these is empty or has one entry for every position.
    std::vector<Vector3> normals;
    std::vector<Color> colors;
    std::vector<Vector2> uvs;
    std::vector<std::uint8_t> boneIndices;  ///< The bone each vertex follows in a skinned renderer.

    std::vector<std::uint32_t> indices;
    /// Where in `indices` the second and later parts begin. Each part is drawn with the material of its slot.
    std::vector<std::uint32_t> partStarts;

    /// Call RecalculateBounds() after changing the positions.
    Bounds bounds;
    /// Empty, or made by GroupByFacing(); changing the indices or bones afterwards calls for it again.
    std::vector<FacingGroup> facingGroups;

    /// Also brings the facing groups up to date with the positions.
    void RecalculateBounds();
    /// Reorders the triangles of each part so that those facing the same way lie together and lists them, after
    /// measuring the bounds.
    void GroupByFacing();
    /// Averages the faces around each vertex, so edges are hard wherever vertices are not shared.
    void RecalculateNormals();

    int TriangleCount() const { return static_cast<int>(indices.size() / 3); }
    int PartCount() const { return static_cast<int>(partStarts.size()) + 1; }
    std::span<const std::uint32_t> PartIndices(int part) const;
};

using MeshPtr = std::shared_ptr<Mesh>;

/// A plain white box around the origin, each face mapped to the whole texture.
MeshPtr MakeBoxMesh(Vector3 size = kOne);
/// A plain white rectangle around the origin that faces up, with u along X and v along Z.
MeshPtr MakePlaneMesh(Vector2 size = Vector2(1.0f));

}  // namespace engine
