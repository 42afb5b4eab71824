/*
 * Builds box and plane meshes, and derives normals, bounds and facing groups from positions and
 * indices. GroupByFacing sorts the triangles of each part by a key, writes the indices back in
 * that order and opens a group for each run of equal keys. Measure then gives a group its cone of
 * directions, box and radius. RecalculateBounds measures existing groups again without sorting, so
 * moved positions keep the triangle order they had.
 */
#include "engine/render/mesh.h"

#include <algorithm>
#include <utility>

namespace engine {
namespace {

constexpr float kSliver = 1e-12f;   // The squared size of a front too small to have a direction.
constexpr float kPlaceSize = 2.0f;  // A mesh longer than two of these is grouped by place as well.

// The cross product is left unnormalized: its length is twice the triangle's area, so a squared
// size of 1e-12 means an area of 5e-7.
Vector3 FrontOf(const Mesh& mesh, std::size_t first) {
    const Vector3 a = mesh.positions[mesh.indices[first]];
    return glm::cross(mesh.positions[mesh.indices[first + 1]] - a, mesh.positions[mesh.indices[first + 2]] - a);
}

/// Which of the 26 ways to the faces, edges and corners of a cube the front leans towards, or -1 for a sliver.
int DirectionOf(const Vector3& front) {
    if (glm::dot(front, front) < kSliver) return -1;
    // Each axis leans one way or the other if it is more than about 22 degrees from lying flat.
    const Vector3 unit = glm::normalize(front);
    const auto lean = [](float along) { return along > 0.38f ? 2 : along < -0.38f ? 0 : 1; };
    // Straight up gives 1 + 3 * 2 + 9 * 1 = 16. The middle value, 13, would mean flat on all three
    // axes, which no unit vector is.
    return lean(unit.x) + 3 * lean(unit.y) + 9 * lean(unit.z);
}

int BoneOf(const Mesh& mesh, std::size_t first) {
    const auto boneOf = [&mesh](std::uint32_t vertex) {
        return vertex < mesh.boneIndices.size() ? int{mesh.boneIndices[vertex]} : FacingGroup::kNoBone;
    };
    const int bone = boneOf(mesh.indices[first]);
    const bool shared = boneOf(mesh.indices[first + 1]) == bone && boneOf(mesh.indices[first + 2]) == bone;
    return shared ? bone : FacingGroup::kManyBones;
}

void Measure(const Mesh& mesh, FacingGroup& group) {
    const std::size_t end = group.firstIndex + group.indexCount;
    const Vector3 corner = mesh.positions[mesh.indices[group.firstIndex]];
    group.bounds = {corner, corner};
    group.bone = BoneOf(mesh, group.firstIndex);
    Vector3 sum = kZero;
    bool sliver = false;
    for (std::size_t i = group.firstIndex; i < end; i += 3) {
        if (BoneOf(mesh, i) != group.bone) group.bone = FacingGroup::kManyBones;
        for (std::size_t k = i; k < i + 3; ++k) group.bounds.Enclose(mesh.positions[mesh.indices[k]]);
        const Vector3 front = FrontOf(mesh, i);
        const float size = glm::dot(front, front);
        sliver = sliver || size < kSliver;
        // One sliver denies the whole group an axis, so the summing stops there. The fronts are
        // summed at unit length, so a large triangle pulls the axis no more than a small one.
        if (!sliver) sum += front * glm::inversesqrt(size);
    }
    const float length = glm::length(sum);
    // Fronts that cancel out, such as two back to back, leave no axis either. A cosine of -1 then
    // covers all directions and skips the loop below.
    group.axis = sliver || length < 1e-6f ? kZero : sum / length;
    group.cosSpread = group.axis == kZero ? -1.0f : 1.0f;
    // The smallest cosine belongs to the front farthest from the axis. Two fronts 60 degrees apart
    // have their axis halfway, so cosSpread is 0.87 and sinSpread 0.5.
    for (std::size_t i = group.firstIndex; i < end && group.cosSpread > 0.0f; i += 3) {
        const Vector3 front = FrontOf(mesh, i);
        group.cosSpread =
            std::min(group.cosSpread, glm::dot(front, group.axis) * glm::inversesqrt(glm::dot(front, front)));
    }
    group.sinSpread = std::sqrt(std::max(1.0f - group.cosSpread * group.cosSpread, 0.0f));

    const Vector3 centre = group.bounds.Center();
    float farthest = 0.0f;
    for (std::size_t i = group.firstIndex; i < end; ++i) {
        farthest = std::max(farthest, SqrDistance(centre, mesh.positions[mesh.indices[i]]));
    }
    group.radius = std::sqrt(farthest);
}

// The front faces along cross(up, right): X as right and Y as up give -Z. Each face gets four
// vertices of its own, which keeps a box's edges hard.
void AddFace(Mesh& mesh, Vector3 centre, Vector3 right, Vector3 up) {
    const auto first = static_cast<std::uint32_t>(mesh.positions.size());
    for (const Vector2& uv : {Vector2(0, 0), Vector2(0, 1), Vector2(1, 1), Vector2(1, 0)}) {
        mesh.positions.push_back(centre + right * (uv.x - 0.5f) + up * (uv.y - 0.5f));
        mesh.uvs.push_back(uv);
    }
    for (const std::uint32_t corner : {0, 1, 2, 0, 2, 3}) mesh.indices.push_back(first + corner);
}

MeshPtr Finished(Mesh mesh) {
    mesh.RecalculateNormals();
    mesh.GroupByFacing();
    return std::make_shared<Mesh>(std::move(mesh));
}

}  // namespace

void Mesh::RecalculateBounds() {
    bounds = positions.empty() ? Bounds{} : Bounds{positions.front(), positions.front()};
    for (const Vector3& position : positions) bounds.Enclose(position);
    const bool current = std::ranges::all_of(facingGroups, [this](const FacingGroup& group) {
        return group.indexCount > 0 && group.firstIndex + group.indexCount <= indices.size();
    });
    // Measure reads through these ranges, so a single group that is empty or reaches past the
    // indices drops the whole list.
    if (!current) facingGroups.clear();
    for (FacingGroup& group : facingGroups) Measure(*this, group);
}

void Mesh::GroupByFacing() {
    facingGroups.clear();
    RecalculateBounds();
    struct Triangle {
        std::uint64_t key;  // Bone, direction and place.
        std::size_t first;
    };
    // A big mesh is cut up too, so that a camera close by can skip what it sees from behind.
    const Vector3 size = bounds.Size();
    const float cell = std::max({size.x, size.y, size.z}) > 2.0f * kPlaceSize ? kPlaceSize : 0.0f;
    std::vector<std::uint32_t> sorted;
    sorted.reserve(indices.size());
    std::vector<Triangle> triangles;
    for (int part = 0; part < PartCount(); ++part) {
        const std::span<const std::uint32_t> own = PartIndices(part);
        if (own.size() % 3 != 0) {
            facingGroups.clear();
            return;
        }
        // Earlier parts were copied in full, so this is also where the part begins in `indices`,
        // and partStarts stays valid after the reordering.
        const std::size_t begin = sorted.size();
        triangles.clear();
        for (std::size_t i = begin; i < begin + own.size(); i += 3) {
            const Vector3 middle =
                (positions[indices[i]] + positions[indices[i + 1]] + positions[indices[i + 2]]) / 3.0f;
            // With cells of 2, a middle 5 units from the box's lowest corner along x falls in cell
            // 2. The cap keeps each number within its 16 bits.
            const glm::u64vec3 place = glm::min(
                cell > 0.0f ? glm::u64vec3((middle - bounds.min) / cell) : glm::u64vec3(0), glm::u64vec3(0xffff));
            // The offsets lift the negative markers to zero or more: kManyBones becomes 0, kNoBone
            // 1 and bone 0 becomes 2, while a sliver's direction becomes 0. Directions then reach
            // 27, which fits the five bits below the bone.
            const auto bone = static_cast<std::uint64_t>(BoneOf(*this, i) + 2);
            const auto direction = static_cast<std::uint64_t>(DirectionOf(FrontOf(*this, i)) + 1);
            const std::uint64_t key = bone << 53 | direction << 48 | place.x << 32 | place.y << 16 | place.z;
            triangles.push_back({key, i});
        }
        std::ranges::stable_sort(triangles, {}, &Triangle::key);
        for (std::size_t t = 0; t < triangles.size(); ++t) {
            const Triangle& triangle = triangles[t];
            // The first triangle of a part opens a group even if its key equals the last one
            // before it, so no group spans two parts.
            if (t == 0 || triangle.key != triangles[t - 1].key) {
                facingGroups.push_back({.firstIndex = static_cast<std::uint32_t>(sorted.size())});
            }
            sorted.insert(sorted.end(), indices.begin() + triangle.first, indices.begin() + triangle.first + 3);
            facingGroups.back().indexCount += 3;
        }
    }
    // Replaced only now, since the loop above was still reading the old order; Measure needs the
    // new one.
    indices = std::move(sorted);
    for (FacingGroup& group : facingGroups) Measure(*this, group);
}

void Mesh::RecalculateNormals() {
    normals.assign(positions.size(), kZero);
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
        const std::uint32_t a = indices[i], b = indices[i + 1], c = indices[i + 2];
        // Not normalized, so a large face weighs more in the average than a small one.
        const Vector3 face = glm::cross(positions[b] - positions[a], positions[c] - positions[a]);
        for (const std::uint32_t corner : {a, b, c}) normals[corner] += face;
    }
    for (Vector3& normal : normals) {
        const float length = glm::length(normal);
        // A vertex that no triangle uses, or whose faces cancel out, points up instead of being
        // divided by zero.
        normal = length > 0.0f ? normal / length : kUp;
    }
}

std::span<const std::uint32_t> Mesh::PartIndices(int part) const {
    // With partStarts {6, 12} and 18 indices, part 1 covers 6 to 11 and part 2 covers 12 to 17.
    const std::size_t begin = part == 0 ? 0 : partStarts[part - 1];
    const std::size_t end = part + 1 < PartCount() ? partStarts[part] : indices.size();
    return std::span(indices).subspan(begin, end - begin);
}

MeshPtr MakeBoxMesh(Vector3 size) {
    const Vector3 x(size.x, 0, 0), y(0, size.y, 0), z(0, 0, size.z);
    Mesh mesh;
    AddFace(mesh, -0.5f * z, x, y);
    AddFace(mesh, 0.5f * z, -x, y);
    AddFace(mesh, 0.5f * x, z, y);
    AddFace(mesh, -0.5f * x, -z, y);
    AddFace(mesh, 0.5f * y, x, z);
    AddFace(mesh, -0.5f * y, x, -z);
    return Finished(std::move(mesh));
}

MeshPtr MakePlaneMesh(Vector2 size) {
    Mesh mesh;
    AddFace(mesh, kZero, {size.x, 0, 0}, {0, 0, size.y});
    return Finished(std::move(mesh));
}

}  // namespace engine
