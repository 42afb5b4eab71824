#pragma once

#include <array>
#include <vector>

#include "engine/render/draw_list.h"
#include "engine/ui/graphic.h"

namespace engine {

/// Gathers the quads of a canvas's graphics, and orders them so that few draw calls give the same picture.
class CanvasPainter {
public:
    using Corners = std::array<Vector2, 4>;

    void Paint(const Graphic& graphic, const UiContext& context);
    /// Hands over what was painted and starts afresh.
    void Flush(DrawList& list);

    // For the graphic being painted, in its own space.
    void SetStyle(DrawStyle style);
    void AddQuad(const Corners& positions, const Corners& uvs, Color color);
    void AddRect(const Rect& rect, const Rect& uv, Color color);

private:
    /// Quads that follow each other in one style.
    struct Run {
        DrawStyle style;
        size_t firstVertex = 0;
        size_t vertexCount = 0;
        Rect bounds{};
        int depth = 0;
    };

    void FindDepths();

    UiContext _context;
    Matrix4 _toCanvas{1};
    std::vector<Run> _runs;
    std::vector<DrawVertex> _vertices;
};

}  // namespace engine
