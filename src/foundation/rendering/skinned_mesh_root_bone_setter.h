#pragma once

#include "engine/world/component.h"

namespace engine {
class SkinnedMeshRenderer;
}

namespace game {

namespace SkinnedMeshRendererUtils {

/// Points each bone at its namesake among the active objects under the root bone, as after a move to another skeleton.
void SetSkinBones(engine::SkinnedMeshRenderer& renderer);
void SetSkinBones(const engine::Transform& t);

}  // namespace SkinnedMeshRendererUtils

/// Rebinds the skinned mesh on its own object, once.
class SkinnedMeshRootBoneSetter : public engine::Component {
public:
    void SetSkinBones();
};

}  // namespace game
