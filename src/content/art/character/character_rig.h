#pragma once

#include <array>
#include <string>

#include "content/art/character/look.h"
#include "content/art/character/skeleton.h"
#include "engine/core/ref.h"
#include "engine/render/mesh.h"

namespace engine {
class Animator;
class SceneObject;
class SkinnedMeshRenderer;
class Transform;
}  // namespace engine

namespace content {

/// A person's joints and anchors, for wiring up while a template is built.
struct CharacterRig {
    engine::Transform& operator[](Bone bone) const { return *bones[static_cast<std::size_t>(bone)]; }

    engine::Ref<engine::Animator> animator;
    std::array<engine::Ref<engine::Transform>, kBoneCount> bones;

    /// In the fists. A tool's handle runs along +Y and its working end faces +Z; a torch or drill points along +Z.
    engine::Ref<engine::Transform> leftHand;
    engine::Ref<engine::Transform> rightHand;
    /// On top of the head.
    engine::Ref<engine::Transform> head;
    /// Between the shoulder blades.
    engine::Ref<engine::Transform> back;
    /// On the forearms of someone who carries. It does not sway, so a tall stack stays upright.
    engine::Ref<engine::Transform> carry;
};

/// Gives an object a skeleton, its anchors and an animator with the shared controller, but nothing to see.
CharacterRig AddSkeleton(engine::SceneObject& model, bool runs = false);

/// Adds a child that draws a person on a skeleton. A model that is dressed at random has several.
engine::SkinnedMeshRenderer& AddBody(const CharacterRig& rig, std::string name, const Look& look);
/// The same with a mesh made in the model's space, whose vertices name their bones as CharacterMesh's do.
engine::SkinnedMeshRenderer& AddBody(const CharacterRig& rig, std::string name, engine::MeshPtr mesh);

/// A skeleton with one body: a whole person, drawn as one mesh.
CharacterRig AddCharacter(engine::SceneObject& model, const Look& look);

}  // namespace content
