#pragma once

#include <string>

#include "content/art/character/character_rig.h"
#include "engine/render/mesh.h"

namespace game {
class AnimationEventController;
class CharacterAnimator;
class CharacterCustomization;
}  // namespace game

namespace content {

// The ids by which carried items find their place on a person.
inline constexpr char kCharacterHolder[] = "character";
inline constexpr char kLeftHandAnchor[] = "left_hand";
inline constexpr char kRightHandAnchor[] = "right_hand";
inline constexpr char kHeadAnchor[] = "head";
inline constexpr char kBackAnchor[] = "back";

/// A person's model while it is being built. All of its components are on the animator's object.
struct CharacterModel {
    CharacterRig rig;
    game::CharacterAnimator& animator;
    game::AnimationEventController& events;
    game::CharacterCustomization& customization;
};

/// Makes an object the model that everybody is built on: skeleton, animator, clip events, anchors, ragdoll, and the
/// kiss, cry, stun and vomit particles. It has no body yet.
CharacterModel AddCharacterModel(engine::SceneObject& model, bool runs = false);
/// The same with one fixed look.
CharacterModel AddCharacterModel(engine::SceneObject& model, const Look& look);

/// A tool in the right hand, hidden until its id is equipped through the model's ObjectIdPairHandler.
void AddEquipment(const CharacterModel& model, std::string id, engine::MeshPtr mesh);
/// A baton and a torch, which hang on the belt until a behaviour takes them out.
void AddGuardKit(const CharacterModel& model);

}  // namespace content
