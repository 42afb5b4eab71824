#pragma once

#include <vector>

#include "engine/render/mesh.h"
#include "engine/render/renderer.h"

namespace engine {

/// Draws a jointed body as one mesh: each vertex follows the bone that `Mesh::boneIndices` names for it.
class SkinnedMeshRenderer : public Renderer {
public:
    SkinnedMeshRenderer() : Renderer(true) { receiveShadows = false; }

    // Authored.
    MeshPtr mesh;
    Ref<Transform> rootBone;  ///< The bounds travel with it; the renderer's own transform when unset.
    /// The vertices of a missing bone follow the renderer's own transform.
    std::vector<Ref<Transform>> bones;
    /// For each bone, from the mesh's space into the bone's. When empty, vertices are given in their bone's space.
    std::vector<Matrix4> bindPoses;
    /// How far the body can reach from its root bone, in that bone's units.
    float reach = 2.5f;

    /// Sets `bindPoses` so that the bones as they stand now show the mesh as modelled, at the renderer's transform.
    void BindToCurrentPose();

    /// For each bone, from the mesh's space into the world.
    std::vector<Matrix4> CurrentPoses() const;

    Bounds WorldBounds() const override;
    void Paint(Painter& painter) const override;
};

}  // namespace engine
