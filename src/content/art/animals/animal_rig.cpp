/*
 * Turns a list of joints and a mesh into a skinned, animated model. AddRig makes one scene object
 * per joint, nested as the list says, so that turning a joint carries its children along. Bones
 * and bind poses keep the list's order. Sway makes keys for the clips that move them.
 */
#include "content/art/animals/animal_rig.h"

#include <glm/ext/matrix_transform.hpp>

#include "engine/world/scene_object.h"

namespace content::animals {

using engine::Vector3;

Rig AddRig(engine::SceneObject& model, std::span<const Joint> joints, engine::MeshPtr mesh,
           engine::ControllerPtr controller) {
    auto& skin = model.AddChild("Skin").AddComponent<engine::SkinnedMeshRenderer>();
    skin.mesh = std::move(mesh);
    // They live in the dark, and should still be seen.
    skin.OwnMaterial()->glow = 0.75f;

    for (const Joint& joint : joints) {
        const bool isRoot = joint.parent == kNoParent;
        // The parent's bone must already exist, or at() throws.
        engine::SceneObject& parent = isRoot ? model : skin.bones.at(joint.parent)->GetObject();
        const Vector3 origin = isRoot ? engine::kZero : joints[joint.parent].position;
        skin.bones.emplace_back(parent.AddChild(joint.name, joint.position - origin).GetTransform());
        // The joints start unturned and are given in the model's space, so undoing a joint's place
        // is a plain shift.
        skin.bindPoses.push_back(glm::translate(engine::Matrix4(1), -joint.position));
    }
    return {model.AddComponent<engine::Animator>(std::move(controller)), skin};
}

engine::Keys<Vector3> Sway(float length, Vector3 from, Vector3 to, int times) {
    engine::Keys<Vector3> keys;
    // A length of 2.4 and one time give `from` at 0, `to` at 1.2 and `from` at 2.4, so a loop
    // closes without a jump. The count divides above, so it must be at least 1.
    for (int i = 0; i <= 2 * times; ++i) {
        const float time = length * static_cast<float>(i) / static_cast<float>(2 * times);
        keys.push_back({time, i % 2 == 0 ? from : to, engine::Ease::InOutSine});
    }
    return keys;
}

}  // namespace content::animals
