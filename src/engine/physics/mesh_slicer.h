#pragma once

#include <cstdint>
#include <vector>

#include "engine/math/math.h"
#include "engine/physics/axis.h"
#include "engine/render/mesh.h"

namespace engine {

struct SliceSettings {
    int amount = 15;
    /// Splinters are long along this axis of the mesh; `strength` runs from 0 (chunks) to 1 (needles).
    Axis axis = Axis::Y;
    float strength = 0.5f;
    /// From 0 to 1: how near to a piece's middle each cut passes, and so how even the pieces are.
    float centerBias = 0.5f;
    /// The length over which the texture repeats on the cut faces.
    float innerMappingScale = 1.0f;
};

struct MeshPiece {
    MeshPtr mesh;   ///< Centred on its own bounds.
    Vector3 pivot;  ///< Where that centre lies in the whole.
};

/// Cuts a closed convex mesh into `amount` closed pieces that fill it. The outside keeps its normals, colours and
/// texture; cut faces are a shade darker. The same seed gives the same pieces.
std::vector<MeshPiece> SliceMesh(const Mesh& mesh, const SliceSettings& settings, std::uint32_t seed);

}  // namespace engine
