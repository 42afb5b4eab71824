#pragma once

#include "engine/render/mesh.h"

namespace engine {

/// A coarser mesh with much the same outline, for casting the shadow of one that moves in every frame.
/// It is made once for each mesh, and has only positions and bones.
const Mesh& ShadowMeshOf(const MeshPtr& mesh);

}  // namespace engine
