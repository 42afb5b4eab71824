#include "engine/render/skinned_mesh_renderer.h"

#include "engine/render/pipeline/painter.h"
#include "engine/render/pipeline/shadow_mesh.h"
#include "engine/world/transform.h"

namespace engine {

void SkinnedMeshRenderer::BindToCurrentPose() {
    const Matrix4 meshToWorld = GetTransform().WorldMatrix();
    bindPoses.clear();
    for (const Ref<Transform>& bone : bones) {
        bindPoses.push_back(bone ? glm::inverse(bone->WorldMatrix()) * meshToWorld : Matrix4(1.0f));
    }
}

std::vector<Matrix4> SkinnedMeshRenderer::CurrentPoses() const {
    std::vector<Matrix4> poses(bones.size(), GetTransform().WorldMatrix());
    for (std::size_t i = 0; i < bones.size(); ++i) {
        if (!bones[i]) continue;
        poses[i] = i < bindPoses.size() ? bones[i]->WorldMatrix() * bindPoses[i] : bones[i]->WorldMatrix();
    }
    return poses;
}

Bounds SkinnedMeshRenderer::WorldBounds() const {
    const Matrix4 root = rootBone ? rootBone->WorldMatrix() : GetTransform().WorldMatrix();
    const Vector3 centre(root[3]);
    const Vector3 radius(reach * MaxScale(root));
    return {centre - radius, centre + radius};
}

void SkinnedMeshRenderer::Paint(Painter& painter) const {
    if (!mesh) return;
    const Mesh& shown = painter.PaintsShadows() ? ShadowMeshOf(mesh) : *mesh;
    painter.AddMesh(*this, shown, GetTransform().WorldMatrix(), CurrentPoses());
}

}  // namespace engine
