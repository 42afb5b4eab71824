/*
 * Builds ribbons from a path of points and keeps the moving path of a trail. Paint asks Path for
 * the points, drops repeats, and writes two vertices per point, one on each side. WorldBounds uses
 * the same path with a margin. A trail ages and adds its marks after each frame, and its Path puts
 * the object's present position ahead of them.
 */
#include "engine/render/line_renderer.h"

#include <algorithm>

#include "engine/core/time.h"
#include "engine/render/pipeline/painter.h"
#include "engine/world/transform.h"

namespace engine {
namespace {

constexpr float kShortestSegment = 1e-4f;

Vector3 Across(const Vector3& from, const Vector3& to, const Vector3& facing) {
    return Normalized(Cross(facing, to - from));
}

// From a point to the ribbon's edge, for a half width of 1. Mitred, so that corners keep the width.
Vector3 EdgeOffset(std::span<const Vector3> path, std::size_t i, const Vector3& facing) {
    if (i == 0) return Across(path[0], path[1], facing);
    const Vector3 before = Across(path[i - 1], path[i], facing);
    if (i + 1 == path.size()) return before;
    const Vector3 after = Across(path[i], path[i + 1], facing);
    // Straight on, this is 2 / 2 = 1; at a right angle the sum is 1.41 long and the divisor 1,
    // which reaches the outer corner. The floor of 0.5 caps the length at 2 and avoids dividing by
    // zero when the path doubles back.
    return (before + after) / std::max(1.0f + glm::dot(before, after), 0.5f);
}

}  // namespace

Bounds RibbonRenderer::WorldBounds() const {
    const std::vector<Vector3> path = Path();
    Bounds bounds = Bounds::Around(path.empty() ? GetTransform().Position() : path.front(), kZero);
    for (const Vector3& point : path) bounds.Enclose(point);
    // A mitre reaches at most twice the half width, so the full width covers it.
    const Vector3 margin(std::max(startWidth, endWidth) + std::abs(lift));
    return {bounds.min - margin, bounds.max + margin};
}

void RibbonRenderer::Paint(Painter& painter) const {
    std::vector<Vector3> path = Path();
    const auto coincide = [](const Vector3& a, const Vector3& b) { return glm::distance(a, b) < kShortestSegment; };
    // A segment without length has no direction to build an edge from. Dropping them also keeps
    // the total length above zero for the division below.
    path.erase(std::unique(path.begin(), path.end(), coincide), path.end());
    if (path.size() < 2) return;

    std::vector<float> distances{0.0f};
    for (std::size_t i = 1; i < path.size(); ++i) {
        distances.push_back(distances.back() + glm::distance(path[i - 1], path[i]));
    }

    const Vector3 facing = flat ? kUp : -painter.GetView().forward;
    const Surface surface = painter.SurfaceOf(*this, 0, path[path.size() / 2]);
    const std::span<GpuVertex> vertices = painter.Queue().AddRibbon(surface.state, surface.order, path.size());
    for (std::size_t i = 0; i < path.size(); ++i) {
        // A share of length, not of point count: points at 0, 1 and 4 give 0, 0.25 and 1, so
        // uneven spacing does not distort the taper.
        const float t = distances[i] / distances.back();
        const Vector3 point = path[i] + Vector3(0, lift, 0);
        const Vector3 edge = EdgeOffset(path, i, facing) * (0.5f * glm::mix(startWidth, endWidth, t));
        const Color color = Lerp(startColor, endColor, t);
        vertices[2 * i] = surface.Vertex(point - edge, facing, Vector2(t, 1.0f) * textureScale, color);
        vertices[2 * i + 1] = surface.Vertex(point + edge, facing, Vector2(t, 0.0f) * textureScale, color);
    }
}

void TrailRenderer::OnDisable() {
    RibbonRenderer::OnDisable();
    Clear();  // A pooled object must not draw a streak from where it was last used.
}

void TrailRenderer::OnAfterFrame() {
    for (Mark& mark : _marks) mark.age += Time::Delta();
    while (!_marks.empty() && _marks.back().age > time) _marks.pop_back();
    // Ageing comes before this check, so a trail that stops emitting still fades out.
    if (!emitting) return;

    const Vector3 position = GetTransform().Position();
    if (_marks.empty() || glm::distance(_marks.front().position, position) >= minVertexDistance) {
        _marks.push_front({position});
    }
}

std::vector<Vector3> TrailRenderer::Path() const {
    std::vector<Vector3> path;
    // The newest mark can lag by up to minVertexDistance; this point closes the gap. If it falls
    // on that mark, Paint merges the two.
    if (emitting) path.push_back(GetTransform().Position());
    for (const Mark& mark : _marks) path.push_back(mark.position);
    return path;
}

}  // namespace engine
