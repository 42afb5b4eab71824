#pragma once

#include <string>
#include <string_view>

#include "content/scenes/prison/floor_plan.h"

namespace engine {
class SceneObject;
}

namespace game {
class AnimationEventsAsset;
class PrisonerBrain;
class PrisonInteractableObject;
class PrisonLevelBrain;
}  // namespace game

/// The parts that guards and inmates have in common. Each wires what it adds to the brain.
namespace content {

/// What somebody does when idle, and to those whom he meets. See prison_npc.cpp for the names; others throw.
game::AnimationEventsAsset& EventSet(std::string_view name);

/// The sphere that notices other NPCs, and the spot in front for a partner.
void AddPairing(game::PrisonLevelBrain& brain);
/// A spot face to face with him.
game::PrisonInteractableObject& AddPartnerSpot(game::PrisonLevelBrain& brain, std::string name);
/// The purse of the steal quest, with its marker.
void AddPurse(game::PrisonLevelBrain& brain);
/// What lets an inmate follow the player as a gang member, with his star and his mop.
void AddGangHandler(game::PrisonerBrain& inmate);

/// Gives a spot the behaviour and the two points of one on the floor plan.
void PlaceSpot(game::PrisonInteractableObject& spot, const plan::Spot& place);

}  // namespace content
