#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "engine/math/color.h"
#include "engine/math/math.h"
#include "engine/math/shapes.h"
#include "engine/render/active_list.h"
#include "engine/render/texture.h"

namespace engine {

struct DrawVertex {
    Vector3 position{0.0f};  ///< In the canvas's space, y up.
    Vector2 uv{0.0f};
    Color color = kWhite;
};

struct DrawStyle {
    TexturePtr texture;        ///< None draws plain colour.
    std::optional<Rect> clip;  ///< In the canvas's space.
    bool grey = false;

    /// The texture's alpha is a signed distance: 0.5 on a glyph's edge, rising inwards.
    bool distanceField = false;
    float outlineWidth = 0.0f;    ///< Outwards from the edge, in that distance: below 0.5.
    Color outlineColor = kBlack;  ///< Fades with the vertex alpha.
};

/// Flat triangles in the order they are painted. Add them as they come: the renderer does the batching.
class DrawList {
public:
    /// A run of triangles with one style. Its indices count from its own first vertex.
    struct Command {
        DrawStyle style;
        std::uint32_t firstVertex = 0, vertexCount = 0;
        std::uint32_t firstIndex = 0, indexCount = 0;
    };

    /// Winding does not matter. Triangles are cut to the style's clip rectangle here.
    void AddTriangles(const DrawStyle& style, std::span<const DrawVertex> vertices,
                      std::span<const std::uint32_t> indices);
    /// Every four vertices are the corners of a quad, in order around it.
    void AddQuads(const DrawStyle& style, std::span<const DrawVertex> corners);
    void AddRect(const DrawStyle& style, const Rect& rect, const Color& color, const Rect& uv = kWholeTexture);
    void Clear();

    std::span<const Command> Commands() const { return _commands; }
    std::span<const DrawVertex> Vertices(const Command& command) const;
    std::span<const std::uint32_t> Indices(const Command& command) const;

private:
    void AddClipped(const Rect& clip, std::span<const DrawVertex> vertices, std::span<const std::uint32_t> indices,
                    std::uint32_t firstVertex);

    std::vector<Command> _commands;
    std::vector<DrawVertex> _vertices;
    std::vector<std::uint32_t> _indices;
};

/// Where a draw list is shown.
struct CanvasPlacement {
    /// Over everything else, with positions in screen pixels. Otherwise it stands in the world, as a camera-space
    /// canvas does too.
    bool overlay = true;
    int sortingOrder = 0;  ///< Higher is painted later.

    // In the world only.
    Matrix4 toWorld{1.0f};
    int layer = 0;
    bool alwaysOnTop = false;           ///< Not hidden by what stands in front of it.
    std::optional<Bounds> worldBounds;  ///< When given, a canvas out of view is not asked for its list.
};

/// Something that paints a draw list, such as a canvas. It is asked only in frames that are drawn.
class DrawListSource {
public:
    virtual CanvasPlacement Placement() const = 0;
    virtual void FillDrawList(DrawList& list) = 0;

    /// Those being drawn, in the order they began.
    static std::span<DrawListSource* const> All();

protected:
    ~DrawListSource() = default;

    void SetDrawn(bool drawn);

private:
    ActiveList<DrawListSource> _listing;
};

}  // namespace engine
