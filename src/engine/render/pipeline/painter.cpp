#include "engine/render/pipeline/painter.h"

#include <algorithm>

#include "engine/render/renderer.h"

namespace engine {
namespace {

/// Where a mesh's vertices and normals go.
struct Pose {
    explicit Pose(const Matrix4& matrix) : points(matrix) {
        const Vector3 x(matrix[0]), y(matrix[1]), z(matrix[2]);
        mirrored = glm::dot(glm::cross(x, y), z) < 0.0f;
        // The cofactors turn normals rightly under any scale, zero included; the shader normalises them.
        normals = glm::mat3(glm::cross(y, z), glm::cross(z, x), glm::cross(x, y)) * (mirrored ? -1.0f : 1.0f);
    }

    Matrix4 points;
    glm::mat3 normals;
    bool mirrored;
};

template <class T>
const T& EntryOr(const std::vector<T>& values, std::size_t index, const T& absent) {
    return index < values.size() ? values[index] : absent;
}

}  // namespace

Painter::Painter(DrawQueue& queue, const View& view, Purpose purpose) : _queue(queue), _view(view), _purpose(purpose) {
    queue.Clear();
}

Surface Painter::SurfaceOf(const Renderer& renderer, int slot, const Vector3& place) const {
    const Material& material = *renderer.SharedMaterial(std::min(slot, renderer.MaterialCount() - 1));
    Surface surface(material, renderer.overrides, renderer.receiveShadows);
    switch (_purpose) {
        case Purpose::Scene:
            surface.order.sortingOrder = renderer.sortingOrder;
            surface.order.depth = _view.DepthOf(place);
            break;
        case Purpose::Shadow:
            surface.state = {.testDepth = true,
                             .writeDepth = !IsSeeThrough(material),
                             .writeColor = false,
                             .cullBack = surface.state.cullBack};
            surface.order = {};
            break;
        case Purpose::Overlay:
            surface.state.blended = true;
            surface.state.graded = surface.state.testDepth = surface.state.writeDepth = false;
            surface.order = {.sortingOrder = renderer.sortingOrder};
            break;
    }
    return surface;
}

void Painter::AddMesh(const Renderer& renderer, const Mesh& mesh, const Matrix4& pose, std::span<const Matrix4> bones) {
    const Bounds bounds = mesh.bounds.Transformed(pose);
    for (int part = 0; part < mesh.PartCount(); ++part) {
        Surface surface = SurfaceOf(renderer, part, bounds.Center());
        // Solids go by their far end, so that floors come after what stands on them and hidden pixels are skipped.
        if (!surface.state.blended && _purpose == Purpose::Scene) surface.order.depth += Length(bounds.Extents());
        AddMeshPart(surface, mesh, mesh.PartIndices(part), pose, bones);
    }
}

void Painter::AddMeshPart(const Surface& surface, const Mesh& mesh, std::span<const std::uint32_t> indices,
                          const Matrix4& pose, std::span<const Matrix4> bones) {
    const bool leavesAMark = surface.state.writeColor ? surface.color.a > 0.0f : surface.state.writeDepth;
    if (indices.empty() || !leavesAMark) return;

    const Pose whole(pose);
    const std::vector<Pose> bonePoses(bones.begin(), bones.end());
    const auto [first, last] = std::ranges::minmax(indices);
    std::size_t i = first;
    for (GpuVertex& vertex :
         _queue.Add(surface.state, surface.order, last - first + 1, indices, first, whole.mirrored)) {
        const Pose& own = i < mesh.boneIndices.size() ? EntryOr(bonePoses, mesh.boneIndices[i], whole) : whole;
        const Vector3 position(own.points * Vector4(mesh.positions[i], 1.0f));
        if (PaintsShadows()) {
            vertex.position = position;
        } else {
            vertex = surface.Vertex(position, own.normals * EntryOr(mesh.normals, i, kUp),
                                    EntryOr(mesh.uvs, i, Vector2(0.0f)), EntryOr(mesh.colors, i, kWhite));
        }
        ++i;
    }
}

void Painter::AddDrawList(const DrawList& list, const CanvasPlacement& placement) {
    const Matrix4 toWorld = placement.overlay ? Matrix4(1.0f) : placement.toWorld;
    DrawOrder order{.sortingOrder = placement.sortingOrder};
    if (!placement.overlay) {
        order.queue = Material::kTransparentQueue + (placement.alwaysOnTop ? kOnTopQueueOffset : 0);
        order.depth = _view.DepthOf(Vector3(toWorld[3]));
    }

    for (const DrawList::Command& command : list.Commands()) {
        const DrawStyle& style = command.style;
        const DrawState state{.texture = style.texture,
                              .grey = style.grey,
                              .distanceField = style.distanceField,
                              .blended = true,
                              .testDepth = !placement.overlay && !placement.alwaysOnTop};
        const Color32 outline = style.outlineWidth > 0.0f ? ToColor32(style.outlineColor) : Color32{0, 0, 0, 0};
        const std::span<GpuVertex> vertices = _queue.Add(state, order, command.vertexCount, list.Indices(command));
        std::ranges::transform(list.Vertices(command), vertices.begin(), [&](const DrawVertex& vertex) {
            return GpuVertex{.position = Vector3(toWorld * Vector4(vertex.position, 1.0f)),
                             .uv = vertex.uv,
                             .effect = style.outlineWidth,
                             .color = ToColor32(vertex.color),
                             .outline = outline};
        });
    }
}

}  // namespace engine
