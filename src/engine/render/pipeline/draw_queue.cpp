/*
 * Collects a pass's triangles as pieces over shared vertex and index arrays, then merges them into
 * batches of one draw call each. The Add methods append indices first and end in ClosePiece, which
 * appends the vertices and hands them out. Build must wait until these are filled, because it
 * reads their positions to see which blended pieces overlap. It appends its batches, so Clear has
 * to come before the next pass is gathered.
 */
#include "engine/render/pipeline/draw_queue.h"

#include <algorithm>
#include <limits>
#include <tuple>

namespace engine {

void DrawQueue::Clear() {
    _pieces.clear();
    _vertices.clear();
    _indices.clear();
    _batchedIndices.clear();
    _batches.clear();
}

std::span<GpuVertex> DrawQueue::Add(const DrawState& state, const DrawOrder& order, std::size_t vertexCount,
                                    std::span<const std::uint32_t> indices, std::uint32_t indexBase, bool mirrored) {
    const std::size_t first = _indices.size();
    // The subtraction may wrap below zero, and the addition wraps it back. With 40 vertices held
    // and an indexBase of 100, index 103 becomes 43.
    const std::uint32_t shift = static_cast<std::uint32_t>(_vertices.size()) - indexBase;
    _indices.resize(first + indices.size());
    const auto added = std::span(_indices).subspan(first);
    std::ranges::transform(indices, added.begin(), [shift](std::uint32_t index) { return index + shift; });
    // Reading the list backwards turns each triangle's winding round, so a mirrored shape keeps
    // its front when back faces are culled.
    if (mirrored) std::ranges::reverse(added);
    return ClosePiece(state, order, vertexCount, first);
}

std::span<GpuVertex> DrawQueue::AddQuads(const DrawState& state, const DrawOrder& order, std::size_t quadCount) {
    const std::size_t first = _indices.size();
    auto v = static_cast<std::uint32_t>(_vertices.size());
    for (std::size_t i = 0; i < quadCount; ++i, v += 4) {
        _indices.insert(_indices.end(), {v, v + 1, v + 2, v, v + 2, v + 3});
    }
    return ClosePiece(state, order, quadCount * 4, first);
}

std::span<GpuVertex> DrawQueue::AddRibbon(const DrawState& state, const DrawOrder& order, std::size_t pointCount) {
    const std::size_t first = _indices.size();
    auto v = static_cast<std::uint32_t>(_vertices.size());
    for (std::size_t i = 1; i < pointCount; ++i, v += 2) {
        // The corners run left, next left, next right, right: the first two points give 0, 2, 3
        // and 0, 3, 1. Fewer than two points give no triangles.
        _indices.insert(_indices.end(), {v, v + 2, v + 3, v, v + 3, v + 1});
    }
    return ClosePiece(state, order, pointCount * 2, first);
}

std::span<GpuVertex> DrawQueue::ClosePiece(const DrawState& state, const DrawOrder& order, std::size_t vertexCount,
                                           std::size_t firstIndex) {
    const std::size_t firstVertex = _vertices.size();
    // Growing may move the array, which invalidates the spans handed out earlier.
    _vertices.resize(firstVertex + vertexCount);
    // Without indices there is nothing to draw, so no piece is recorded, though the caller still
    // gets its vertices.
    if (_indices.size() > firstIndex) {
        _pieces.push_back({.state = state,
                           .order = order,
                           .firstVertex = static_cast<std::uint32_t>(firstVertex),
                           .vertexCount = static_cast<std::uint32_t>(vertexCount),
                           .firstIndex = static_cast<std::uint32_t>(firstIndex),
                           .indexCount = static_cast<std::uint32_t>(_indices.size() - firstIndex)});
    }
    return std::span(_vertices).subspan(firstVertex);
}

void DrawQueue::Build(const Matrix4& viewProjection) {
    std::vector<const Piece*> sorted;
    sorted.reserve(_pieces.size());
    for (Piece& piece : _pieces) {
        if (piece.state.blended) MeasureOnScreen(piece, viewProjection);
        sorted.push_back(&piece);
    }
    // Stable, so pieces with equal keys keep the order in which they were added.
    std::ranges::stable_sort(sorted, DrawnBefore);

    std::vector<Group> groups;
    for (const Piece* piece : sorted) FindGroup(*piece, groups).push_back(piece);

    for (const Group& group : groups) {
        const auto first = static_cast<std::uint32_t>(_batchedIndices.size());
        for (const Piece* piece : group) {
            const auto begin = _indices.begin() + piece->firstIndex;
            _batchedIndices.insert(_batchedIndices.end(), begin, begin + piece->indexCount);
        }
        _batches.push_back({group.front()->state, first, static_cast<std::uint32_t>(_batchedIndices.size()) - first});
    }
}

void DrawQueue::MeasureOnScreen(Piece& piece, const Matrix4& viewProjection) const {
    constexpr float kHuge = std::numeric_limits<float>::max();
    piece.screenMin = Vector2(kHuge);
    piece.screenMax = Vector2(-kHuge);
    for (const GpuVertex& vertex : Vertices().subspan(piece.firstVertex, piece.vertexCount)) {
        const Vector4 clip = viewProjection * Vector4(vertex.position, 1.0f);
        if (clip.w <= 0.0f) {  // It reaches behind the camera, so it could cover anything.
            piece.screenMin = Vector2(-kHuge);
            piece.screenMax = Vector2(kHuge);
            return;
        }
        const Vector2 point = Vector2(clip) / clip.w;
        piece.screenMin = glm::min(piece.screenMin, point);
        piece.screenMax = glm::max(piece.screenMax, point);
    }
}

bool DrawQueue::DrawnBefore(const Piece* a, const Piece* b) {
    const auto key = [](const Piece* piece) {
        const DrawOrder& order = piece->order;
        const bool blended = piece->state.blended;
        // Negating the depth reverses the order for blended pieces: depths 10 and 3 become -10 and
        // -3, so the far one comes first.
        return std::tuple(order.queue, blended, order.sortingOrder, blended ? -order.depth : order.depth);
    };
    return key(a) < key(b);
}

// Tells whether a piece may be drawn ahead of a group that sorts before it. Solid pieces may
// within their queue; blended ones may if their screen rectangle overlaps none in the group.
bool DrawQueue::MayJumpOver(const Piece& piece, const Group& group) {
    const Piece& other = *group.front();
    // The depth buffer puts solid pieces right in any order.
    if (!piece.state.blended || !other.state.blended) {
        return piece.state.blended == other.state.blended && piece.order.queue == other.order.queue;
    }
    return std::ranges::none_of(group, [&piece](const Piece* under) {
        return piece.screenMin.x < under->screenMax.x && under->screenMin.x < piece.screenMax.x &&
               piece.screenMin.y < under->screenMax.y && under->screenMin.y < piece.screenMax.y;
    });
}

DrawQueue::Group& DrawQueue::FindGroup(const Piece& piece, std::vector<Group>& groups) {
    // The earliest match leaves the most room for the pieces that lie on top of this one.
    Group* match = nullptr;
    // Walks back from the newest group. The match is noted before the jump is tested, because
    // joining a group still draws the piece after its members. With blended states A, B, A, the
    // last piece joins the first if it does not overlap B, which makes two draw calls of three.
    for (auto group = groups.rbegin(); group != groups.rend(); ++group) {
        if (group->front()->state == piece.state) match = &*group;
        if (!MayJumpOver(piece, *group)) break;
    }
    return match ? *match : groups.emplace_back();
}

}  // namespace engine
