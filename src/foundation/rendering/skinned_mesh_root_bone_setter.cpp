/*
 * Rebinds a skinned mesh to the skeleton under its root bone by matching object names, so the root
 * bone must be set beforehand.
 */
#include "foundation/rendering/skinned_mesh_root_bone_setter.h"

#include "engine/engine.h"
#include "engine/render/skinned_mesh_renderer.h"

namespace game {

void SkinnedMeshRendererUtils::SetSkinBones(engine::SkinnedMeshRenderer& renderer) {
    const auto skeleton = renderer.rootBone->GetComponentsInChildren<engine::Transform>();
    for (engine::Ref<engine::Transform>& bone : renderer.bones) {
        // The slot is emptied first, so a bone without a namesake ends up null rather than on the
        // old skeleton.
        const engine::Ref<engine::Transform> old = std::exchange(bone, nullptr);
        if (!old) continue;
        for (const auto& candidate : skeleton) {
            // The search runs on after a match, so the last of several namesakes wins.
            if (candidate->GetObject().Name() == old->GetObject().Name()) bone = candidate;
        }
    }
}

void SkinnedMeshRendererUtils::SetSkinBones(const engine::Transform& t) {
    SetSkinBones(*t.GetComponent<engine::SkinnedMeshRenderer>());
}

void SkinnedMeshRootBoneSetter::SetSkinBones() {
    SkinnedMeshRendererUtils::SetSkinBones(GetTransform());
    engine::Destroy(*this);
}

}  // namespace game
