#include "engine/render/pipeline/painter.h"

#include <algorithm>

#include "engine/render/renderer.h"

namespace engine {
namespace {

bool IsMirrored(const Matrix4& pose) { return glm::determinant(glm::mat3(pose)) < 0.0f; }

/// Where a mesh's vertices and normals go.
struct Pose {
    explicit Pose(const Matrix4& matrix) : points(matrix), mirrored(IsMirrored(matrix)) {
        const Vector3 x(matrix[0]), y(matrix[1]), z(matrix[2]);
        // The cofactors turn normals rightly under any scale, zero included; the shader normalises them.
        normals = glm::mat3(glm::cross(y, z), glm::cross(z, x), glm::cross(x, y)) * (mirrored ? -1.0f : 1.0f);
    }

    Matrix4 points;
    glm::mat3 normals;
    bool mirrored;
};

/// How a view sees a mesh's facing groups. However the mesh is turned or stretched, a triangle faces the view in the
/// world exactly when it faces the view's place in the mesh's own space; so does a mirrored one, as long as the
/// queue turns its corners round, which it does by the pose of the whole mesh alone.
class Viewer {
public:
    Viewer(const View& view, const Matrix4& pose, bool turnedRound) : _view(view), _pose(pose) {
        const float volume = glm::determinant(glm::mat3(pose));
        _knowsBacks = (volume < 0.0f) == turnedRound;
        _usable = std::abs(volume) > 1e-12f;
        if (!_usable) return;
        const Matrix4 inverse = glm::inverse(pose);
        // A point, or for a view without perspective, the direction of every line of sight.
        _place = view.orthographic ? Vector3(inverse * Vector4(view.forward, 0.0f))
                                   : Vector3(inverse * Vector4(view.position, 1.0f));
    }

    /// Whether the group lies out of view, or shows only the backs of its triangles, which the device would skip.
    bool Skips(const FacingGroup& group) const {
        return _usable && ((_knowsBacks && ShowsOnlyBacks(group)) || !_view.Sees(group.bounds.Transformed(_pose)));
    }

private:
    bool ShowsOnlyBacks(const FacingGroup& group) const {
        if (group.cosSpread <= 0.0f) return false;
        const Vector3 sight = _view.orthographic ? _place : group.bounds.Center() - _place;
        // The front that leans most towards the viewer, anywhere in the group's ball, must still lean away.
        const float along = glm::dot(group.axis, sight);
        const float across = std::sqrt(std::max(glm::dot(sight, sight) - along * along, 0.0f));
        const float reach = _view.orthographic ? 0.0f : group.radius;
        return along * group.cosSpread - across * group.sinSpread > reach + 1e-4f * (glm::length(sight) + reach);
    }

    const View& _view;
    const Matrix4& _pose;
    bool _knowsBacks;
    bool _usable;
    Vector3 _place{0.0f};
};

/// The groups that cover exactly the indices from `begin` to `end`, or none; `groups` moves on past them.
std::span<const FacingGroup> GroupsOfPart(std::span<const FacingGroup>& groups, std::size_t begin, std::size_t end) {
    std::size_t count = 0, reached = begin;
    while (count < groups.size() && groups[count].firstIndex == reached && reached < end) {
        reached += groups[count++].indexCount;
    }
    const std::span<const FacingGroup> own = groups.first(count);
    groups = groups.subspan(count);
    return reached == end ? own : std::span<const FacingGroup>{};
}

/// The triangles of the groups that the view may show: those in sight that do not all turn their backs on it.
/// `viewers` holds the whole mesh's viewer and then each bone's.
void FacingTheView(const Mesh& mesh, std::span<const FacingGroup> groups, std::span<const Viewer> viewers,
                   std::vector<std::uint32_t>& shown) {
    const auto bones = std::ssize(viewers) - 1;
    shown.clear();
    for (const FacingGroup& group : groups) {
        // Posed by bones, a group can be judged only when all of it follows one of them.
        const bool judged = bones == 0 || (group.bone >= 0 && group.bone < bones);
        if (!judged || !viewers[bones == 0 ? 0 : group.bone + 1].Skips(group)) {
            const auto first = mesh.indices.begin() + group.firstIndex;
            shown.insert(shown.end(), first, first + group.indexCount);
        }
    }
}

bool LeavesAMark(const Surface& surface) {
    return surface.state.writeColor ? surface.color.a > 0.0f : surface.state.writeDepth;
}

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
    std::span<const FacingGroup> groups = mesh.facingGroups;
    std::size_t begin = 0;
    std::vector<Viewer> viewers;  // Made when first needed.
    for (int part = 0; part < mesh.PartCount(); ++part) {
        Surface surface = SurfaceOf(renderer, part, bounds.Center());
        // Solids go by their far end, so that floors come after what stands on them and hidden pixels are skipped.
        if (!surface.state.blended && _purpose == Purpose::Scene) surface.order.depth += Length(bounds.Extents());
        const std::span<const std::uint32_t> indices = mesh.PartIndices(part);
        const std::span<const FacingGroup> own = GroupsOfPart(groups, begin, begin + indices.size());
        begin += indices.size();
        if (own.empty() || !surface.state.cullBack || _purpose == Purpose::Overlay || !LeavesAMark(surface)) {
            AddMeshPart(surface, mesh, indices, pose, bones);
            continue;
        }
        if (viewers.empty()) {
            const bool turnedRound = IsMirrored(pose);
            viewers.emplace_back(_view, pose, turnedRound);
            for (const Matrix4& bone : bones) viewers.emplace_back(_view, bone, turnedRound);
        }
        FacingTheView(mesh, own, viewers, _shown);
        AddMeshPart(surface, mesh, _shown, pose, bones);
    }
}

void Painter::AddMeshPart(const Surface& surface, const Mesh& mesh, std::span<const std::uint32_t> indices,
                          const Matrix4& pose, std::span<const Matrix4> bones) {
    if (indices.empty() || !LeavesAMark(surface)) return;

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
