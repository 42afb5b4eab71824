#include "engine/render/mesh.h"

namespace engine {
namespace {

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
    mesh.RecalculateBounds();
    return std::make_shared<Mesh>(std::move(mesh));
}

}  // namespace

void Mesh::RecalculateBounds() {
    bounds = positions.empty() ? Bounds{} : Bounds{positions.front(), positions.front()};
    for (const Vector3& position : positions) bounds.Enclose(position);
}

void Mesh::RecalculateNormals() {
    normals.assign(positions.size(), kZero);
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
        const std::uint32_t a = indices[i], b = indices[i + 1], c = indices[i + 2];
        const Vector3 face = glm::cross(positions[b] - positions[a], positions[c] - positions[a]);
        for (const std::uint32_t corner : {a, b, c}) normals[corner] += face;
    }
    for (Vector3& normal : normals) {
        const float length = glm::length(normal);
        normal = length > 0.0f ? normal / length : kUp;
    }
}

std::span<const std::uint32_t> Mesh::PartIndices(int part) const {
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
