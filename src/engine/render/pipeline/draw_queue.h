#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/math/math.h"
#include "engine/render/color32.h"
#include "engine/render/texture.h"

namespace engine {

/// A vertex as the device gets it: already in the world, and carrying all of its material that can vary in a batch.
struct GpuVertex {
    Vector3 position{0.0f};
    Vector3 normal{0.0f};
    Vector2 uv{0.0f};
    float effect = 0.0f;  ///< Text: the outline's width. Shine: the distance from the band.
    Color32 color;
    Color32 outline;
    std::uint8_t ambient = 128;   ///< 128 is the full ambient light.
    std::uint8_t glow = 0;        ///< The share that needs no light.
    std::uint8_t shadowed = 255;  ///< Whether shadows fall on it.
    std::uint8_t coverage = 255;  ///< Whether it hides what it is blended over; 0 only adds light.
};

/// What cannot vary within one draw call.
struct DrawState {
    TexturePtr texture;
    bool lit = false;
    bool graded = false;  ///< Takes the screen tints.
    bool grey = false;
    bool distanceField = false;
    bool shine = false;

    bool blended = false;
    bool testDepth = false;
    bool writeDepth = false;
    bool writeColor = true;
    bool cullBack = false;

    bool operator==(const DrawState&) const = default;
};

struct DrawOrder {
    int queue = 0;
    int sortingOrder = 0;
    float depth = 0.0f;  ///< Along the view.
};

/// Gathers the geometry of one pass and merges it into as few draw calls as give the same picture.
class DrawQueue {
public:
    struct Batch {
        DrawState state;
        std::uint32_t firstIndex = 0;
        std::uint32_t indexCount = 0;
    };

    void Clear();

    /// Returns the vertices to fill in, valid until the next call. `indices` count from `indexBase`.
    std::span<GpuVertex> Add(const DrawState& state, const DrawOrder& order, std::size_t vertexCount,
                             std::span<const std::uint32_t> indices, std::uint32_t indexBase = 0,
                             bool mirrored = false);
    /// Four corners in order around each quad.
    std::span<GpuVertex> AddQuads(const DrawState& state, const DrawOrder& order, std::size_t quadCount);
    /// Left and right vertex for each of a ribbon's points.
    std::span<GpuVertex> AddRibbon(const DrawState& state, const DrawOrder& order, std::size_t pointCount);

    /// Sorts and merges what was added: solid pieces near to far, blended ones far to near.
    void Build(const Matrix4& viewProjection);

    std::span<const GpuVertex> Vertices() const { return _vertices; }
    std::span<const std::uint32_t> Indices() const { return _batchedIndices; }
    std::span<const Batch> Batches() const { return _batches; }

private:
    struct Piece {
        DrawState state;
        DrawOrder order;
        std::uint32_t firstVertex = 0, vertexCount = 0;
        std::uint32_t firstIndex = 0, indexCount = 0;
        Vector2 screenMin{0.0f}, screenMax{0.0f};
    };
    using Group = std::vector<const Piece*>;

    std::span<GpuVertex> ClosePiece(const DrawState& state, const DrawOrder& order, std::size_t vertexCount,
                                    std::size_t firstIndex);
    void MeasureOnScreen(Piece& piece, const Matrix4& viewProjection) const;
    static bool DrawnBefore(const Piece* a, const Piece* b);
    static bool MayJumpOver(const Piece& piece, const Group& group);
    static Group& FindGroup(const Piece& piece, std::vector<Group>& groups);

    std::vector<Piece> _pieces;
    std::vector<GpuVertex> _vertices;
    std::vector<std::uint32_t> _indices;
    std::vector<std::uint32_t> _batchedIndices;
    std::vector<Batch> _batches;
};

}  // namespace engine
