/*
 * Assembles a person in a scene: joints and anchors first, then the animator, then one or more
 * skinned bodies that follow those joints. `AddBody` relies on the animator and bones that
 * `AddSkeleton` fills in, so the skeleton has to come first.
 */
#include "content/art/character/character_rig.h"

#include <glm/gtc/matrix_transform.hpp>

#include "content/art/character/character_controller.h"
#include "content/art/character/character_mesh.h"
#include "engine/animation/animator.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "engine/world/scene_object.h"

namespace content {
namespace {

/// People come and go all day, and those who look alike share a mesh.
engine::MeshPtr SharedMesh(const Look& look) {
    // Lives as long as the program and grows by one mesh for each distinct look. The search
    // compares whole looks, so any field that `Look` compares splits the sharing.
    static std::vector<std::pair<Look, engine::MeshPtr>> meshes;
    for (const auto& [known, mesh] : meshes) {
        if (known == look) return mesh;
    }
    return meshes.emplace_back(look, CharacterMesh(look)).second;
}

engine::Transform& AddPoint(engine::SceneObject& parent, std::string_view name, engine::Vector3 position) {
    return parent.AddChild(std::string(name), position).GetTransform();
}

}  // namespace

CharacterRig AddSkeleton(engine::SceneObject& model, bool runs) {
    CharacterRig rig;
    for (std::size_t i = 0; i < kSkeleton.size(); ++i) {
        // Reads the parent from the rig while it is being filled, so `kSkeleton` must list parents
        // before their children, with the root first.
        engine::SceneObject& parent = i == 0 ? model : rig[kSkeleton[i].parent].GetObject();
        rig.bones[i] = AddPoint(parent, kSkeleton[i].name, RestOffset(static_cast<Bone>(i)));
    }
    rig.leftHand = AddPoint(rig[Bone::LeftHand].GetObject(), "LeftHandAnchor", engine::kZero);
    rig.rightHand = AddPoint(rig[Bone::RightHand].GetObject(), "RightHandAnchor", engine::kZero);
    rig.head = AddPoint(rig[Bone::Head].GetObject(), "HeadAnchor", {0, 0.56f, 0});
    rig.back = AddPoint(rig[Bone::Chest].GetObject(), "BackAnchor", {0, 0.22f, -0.19f});
    rig.carry = AddPoint(model, "CarryAnchor", {0, 0.8f, 0.52f});

    rig.animator = model.AddComponent<engine::Animator>(CharacterController());
    rig.animator->SetFloat("Pace", runs ? 1.0f : 0.5f);
    return rig;
}

engine::SkinnedMeshRenderer& AddBody(const CharacterRig& rig, std::string name, const Look& look) {
    return AddBody(rig, std::move(name), SharedMesh(look));
}

engine::SkinnedMeshRenderer& AddBody(const CharacterRig& rig, std::string name, engine::MeshPtr mesh) {
    auto& body = rig.animator->GetObject().AddChild(std::move(name)).AddComponent<engine::SkinnedMeshRenderer>();
    body.mesh = std::move(mesh);
    body.rootBone = rig[Bone::Hips];
    body.reach = 1.4f;
    body.bones.assign(rig.bones.begin(), rig.bones.end());
    // Takes a vertex from the model's space into its joint's. No rotation is needed as the rest
    // pose has only offsets: with a joint at height 0.8, a point at 0.9 becomes 0.1. The order
    // must match `bones`.
    for (const Joint& joint : kSkeleton) body.bindPoses.push_back(glm::translate(engine::Matrix4(1), -joint.position));
    return body;
}

CharacterRig AddCharacter(engine::SceneObject& model, const Look& look) {
    const CharacterRig rig = AddSkeleton(model, look.runs);
    AddBody(rig, "Skin", look);
    return rig;
}

}  // namespace content
