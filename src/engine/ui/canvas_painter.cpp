/*
 * Gathers quads as runs of vertices in canvas space, then reorders the runs so that few draw calls
 * are needed. Paint sets the tint, grey flag and matrix for one graphic, which calls back with
 * SetStyle before its quads; SetStyle opens a run and AddQuad extends the last one. Runs pile up
 * over many Paint calls until Flush drops the unseen ones, finds depths, sorts and hands them on.
 */
#include "engine/ui/canvas_painter.h"

#include <algorithm>
#include <tuple>

#include "engine/render/material.h"
#include "engine/world/transform.h"

namespace engine {
namespace {

/// Neighbouring runs with equal keys become one draw call.
auto BatchKey(const DrawStyle& style) { return std::tuple(style.distanceField, style.grey, style.texture.get()); }

bool Overlap(const Rect& a, const Rect& b) {
    return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

CanvasPainter::Corners CornersOf(const Rect& rect) {
    return {rect.min, {rect.min.x, rect.max.y}, rect.max, {rect.max.x, rect.min.y}};
}

}  // namespace

void CanvasPainter::Paint(const Graphic& graphic, const UiContext& context) {
    _context = context;
    if (const MaterialPtr& material = graphic.GetMaterial()) {
        _context.tint = _context.tint * material->color;
        _context.grey |= material->grey;
    }
    if (_context.tint.a * graphic.Alpha() <= 0) return;
    _toCanvas = context.worldToCanvas * graphic.GetTransform().WorldMatrix();
    graphic.Paint(*this);
}

void CanvasPainter::SetStyle(DrawStyle style) {
    style.clip = _context.clip;
    style.grey = _context.grey;
    style.outlineColor = style.outlineColor * _context.tint.WithAlpha(1);
    _runs.push_back({.style = std::move(style), .firstVertex = _vertices.size()});
}

void CanvasPainter::AddQuad(const Corners& positions, const Corners& uvs, Color color) {
    Run& run = _runs.back();
    for (size_t i = 0; i < positions.size(); ++i) {
        const Vector2 point = _toCanvas[0] * positions[i].x + _toCanvas[1] * positions[i].y + _toCanvas[3];
        // The first vertex replaces the zero rectangle, or the bounds would stretch to the canvas
        // origin and overlap too much.
        if (run.vertexCount++ == 0) run.bounds = {point, point};
        run.bounds = {glm::min(run.bounds.min, point), glm::max(run.bounds.max, point)};
        _vertices.push_back({{point, 0}, uvs[i], color * _context.tint});
    }
}

void CanvasPainter::AddRect(const Rect& rect, const Rect& uv, Color color) {
    if (rect.Width() > 0 && rect.Height() > 0) AddQuad(CornersOf(rect), CornersOf(uv), color);
}

void CanvasPainter::Flush(DrawList& list) {
    std::erase_if(_runs, [](const Run& run) {
        return run.vertexCount == 0 || (run.style.clip && !Overlap(run.bounds, *run.style.clip));
    });
    FindDepths();
    // Stable, so that overlapping runs of one batch at one depth keep their painting order.
    std::ranges::stable_sort(_runs, {}, [](const Run& run) { return std::tuple(run.depth, BatchKey(run.style)); });
    for (const Run& run : _runs)
        list.AddQuads(run.style, std::span(_vertices).subspan(run.firstVertex, run.vertexCount));
    _runs.clear();
    _vertices.clear();
}

// A run need only wait for those that it covers, and may share a depth with those of its own batch.
void CanvasPainter::FindDepths() {
    // Say A and C share a key and B, painted between them, has another and covers A. B gets depth
    // 1. C stays at 0 beside A if it misses B, but gets 2 if it covers B.
    for (Run& run : _runs) {
        for (const Run* below = _runs.data(); below != &run; ++below) {
            if (below->depth < run.depth || !Overlap(below->bounds, run.bounds)) continue;
            run.depth = below->depth + (BatchKey(below->style) != BatchKey(run.style));
        }
    }
}

}  // namespace engine
