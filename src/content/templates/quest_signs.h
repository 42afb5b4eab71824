#pragma once

#include <string_view>

#include "engine/math/math.h"
#include "quests/core/quest_item_canvas.h"

namespace game {
class CustomerQuestItem;
}

namespace content {

struct Level;

/// Quest signs' sizes: one near the player, and one read from across a room whose camera sees all of it.
inline constexpr float kQuestSignUnitsPerMetre = 90, kRoomQuestSignUnitsPerMetre = 60;

/// A board that faces the camera, with the quest's text and a bar. It comes with its quest and goes at nightfall.
void FurnishQuestSign(game::QuestItemCanvas& sign, game::QuestType type, float unitsPerMetre = kQuestSignUnitsPerMetre);

/// Counts served customers of this type towards their quest, raises the flag with the progress, and shows both on a
/// sign at the object.
game::CustomerQuestItem& AddCustomerQuest(Level& level, engine::SceneObject& object, game::QuestType type,
                                          std::string_view flag, float unitsPerMetre = kQuestSignUnitsPerMetre);

}  // namespace content
