#pragma once

#include <string_view>

#include "content/characters/model.h"
#include "idle/characters/character.h"
#include "idle/characters/character_brain_base.h"

namespace content {

inline constexpr float kBodyRadius = 0.35f;

/// Gives a brain's object what everybody who walks needs, and wires it to the brain: agent, capsule, rigid body,
/// Character, effect handler, the stats of a main upgrade id, and a "Model" child for the look. The player's body is
/// dynamic and on the player's layer; all others are kinematic.
void AddCharacterBody(game::CharacterBrainBase& brain, game::CharacterType type, float speed,
                      std::string_view statsId = {});

/// Puts a fixed look on a body. A brain that calls GetAppearance is given an appearance group instead.
CharacterModel AddFixedModel(game::CharacterBrainBase& brain, const Look& look);

}  // namespace content
