/*
 * Collects flat triangles into shared vertex and index arrays, with one command for each run
 * added. Rectangles become quads, quads become indexed triangles, and all of them pass through
 * AddTriangles, which clips them and records the command. Indices are relative to the command's
 * first vertex, so a reader must pair the Vertices and Indices of the same command. Those spans
 * point into the arrays and hold until the list is next added to or cleared.
 */
#include "engine/render/draw_list.h"

#include <algorithm>
#include <array>

namespace engine {
namespace {

// Edges count as inside, so a shape that exactly fills its clip rectangle takes the uncut path.
bool IsInside(const Rect& clip, const Vector3& point) {
    return point.x >= clip.min.x && point.x <= clip.max.x && point.y >= clip.min.y && point.y <= clip.max.y;
}

/// A triangle being cut down; each of a rectangle's four sides can add one corner.
struct Polygon {
    // Three corners plus one for each of four cuts makes 7, so 8 is enough for a triangle.
    std::array<DrawVertex, 8> corners;
    std::uint32_t count = 0;

    /// The part whose coordinate on `axis` lies on the given side (+1 or -1) of `limit`.
    Polygon Cut(int axis, float limit, float side) const {
        // Walks the edges from a to b, keeping each a that is inside and adding a corner wherever
        // an edge crosses the limit. The order around the shape is preserved.
        Polygon kept;
        for (std::uint32_t i = 0; i < count; ++i) {
            const DrawVertex& a = corners[i];
            const DrawVertex& b = corners[(i + 1) % count];
            const float depthA = (a.position[axis] - limit) * side;
            const float depthB = (b.position[axis] - limit) * side;
            if (depthA >= 0.0f) kept.Add(a);
            // No crossing if both ends are on one side. An end exactly on the limit gives 0 and is
            // skipped too, since it is kept as a corner itself and would otherwise appear twice.
            if (depthA * depthB >= 0.0f) continue;
            // The depths have opposite signs here, so the divisor is not zero. For limit 10, side
            // -1 and x from 4 to 12, the depths are 6 and -2, t is 0.75 and the new corner is at x
            // = 10.
            const float t = depthA / (depthA - depthB);
            kept.Add({glm::mix(a.position, b.position, t), glm::mix(a.uv, b.uv, t), Lerp(a.color, b.color, t)});
        }
        return kept;
    }

    void Add(const DrawVertex& corner) {
        if (count < corners.size()) corners[count++] = corner;
    }
};

}  // namespace

void DrawList::AddTriangles(const DrawStyle& style, std::span<const DrawVertex> vertices,
                            std::span<const std::uint32_t> indices) {
    const auto firstVertex = static_cast<std::uint32_t>(_vertices.size());
    const auto firstIndex = static_cast<std::uint32_t>(_indices.size());
    // Reads the clip without checking it, so it may run only after the test for a missing clip on
    // the next line.
    const auto unclipped = [&style](const DrawVertex& vertex) { return IsInside(*style.clip, vertex.position); };
    if (!style.clip || std::ranges::all_of(vertices, unclipped)) {
        _vertices.insert(_vertices.end(), vertices.begin(), vertices.end());
        _indices.insert(_indices.end(), indices.begin(), indices.end());
    } else {
        AddClipped(*style.clip, vertices, indices, firstVertex);
    }
    // Everything may have been clipped away; an empty run gets no command.
    if (_indices.size() == firstIndex) return;
    _commands.push_back({style, firstVertex, static_cast<std::uint32_t>(_vertices.size()) - firstVertex, firstIndex,
                         static_cast<std::uint32_t>(_indices.size()) - firstIndex});
}

void DrawList::AddClipped(const Rect& clip, std::span<const DrawVertex> vertices,
                          std::span<const std::uint32_t> indices, std::uint32_t firstVertex) {
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
        const Polygon triangle{{vertices[indices[i]], vertices[indices[i + 1]], vertices[indices[i + 2]]}, 3};
        const Polygon cut = triangle.Cut(0, clip.min.x, 1.0f)
                                .Cut(0, clip.max.x, -1.0f)
                                .Cut(1, clip.min.y, 1.0f)
                                .Cut(1, clip.max.y, -1.0f);
        if (cut.count < 3) continue;
        // The cut shape is convex, so a fan from its first corner fills it: four corners give (0,
        // 1, 2) and (0, 2, 3), counted from the hub. Each triangle adds its own corners, so none
        // are shared after clipping.
        const auto hub = static_cast<std::uint32_t>(_vertices.size()) - firstVertex;
        _vertices.insert(_vertices.end(), cut.corners.begin(), cut.corners.begin() + cut.count);
        for (std::uint32_t k = 2; k < cut.count; ++k) _indices.insert(_indices.end(), {hub, hub + k - 1, hub + k});
    }
}

void DrawList::AddQuads(const DrawStyle& style, std::span<const DrawVertex> corners) {
    std::vector<std::uint32_t> indices;
    indices.reserve(corners.size() / 4 * 6);
    // Corners left over after the last full four are ignored. The second quad gets 4, 5, 6 and 4,
    // 6, 7.
    for (std::uint32_t v = 0; v + 3 < corners.size(); v += 4) {
        indices.insert(indices.end(), {v, v + 1, v + 2, v, v + 2, v + 3});
    }
    AddTriangles(style, corners, indices);
}

void DrawList::AddRect(const DrawStyle& style, const Rect& rect, const Color& color, const Rect& uv) {
    const auto corner = [&](float u, float v) {
        return DrawVertex{Vector3(rect.min + rect.Size() * Vector2(u, v), 0.0f), uv.min + uv.Size() * Vector2(u, v),
                          color};
    };
    // Goes around the rectangle from the bottom left by way of the top left, as AddQuads needs; a
    // crosswise order would fold the quad.
    AddQuads(style, std::array{corner(0, 0), corner(0, 1), corner(1, 1), corner(1, 0)});
}

void DrawList::Clear() {
    _commands.clear();
    _vertices.clear();
    _indices.clear();
}

std::span<const DrawVertex> DrawList::Vertices(const Command& command) const {
    return std::span(_vertices).subspan(command.firstVertex, command.vertexCount);
}

std::span<const std::uint32_t> DrawList::Indices(const Command& command) const {
    return std::span(_indices).subspan(command.firstIndex, command.indexCount);
}

std::span<DrawListSource* const> DrawListSource::All() { return ActiveList<DrawListSource>::All(); }

void DrawListSource::SetDrawn(bool drawn) { _listing.Set(this, drawn); }

}  // namespace engine
