#pragma once

#include "quests/quest_mine/quest_mine_data.h"

namespace game {
class CharacterBrainBase;
class ResourceHitController;
}  // namespace game

// What it takes to break the quarry's rocks.
namespace content {

/// The interaction id of every rock that a reach swings at.
inline constexpr char kRockId[] = "rock";

/// A reach around a character that swings at rocks on its clip events, with the sounds of a pick on rock. Its sphere's
/// radius is the setting's; it turns the character's body, and the pick's look is for the caller to add to
/// `hitEffects`.
game::ResourceHitController& AddRockReach(game::CharacterBrainBase& brain, const game::ResourceHitSetting& setting);

}  // namespace content
