#pragma once

#include <string>
#include <vector>

#include "content/scenes/level.h"
#include "quests/core/quest_type.h"

namespace game {
class MapChangePoint;
class Onboarding;
}  // namespace game

namespace content {

/// The way out of a work room, back to the prison, offered while one of `quests` is on and opened once there is no
/// more work here. The player comes into the room where it stands.
engine::Ref<game::MapChangePoint> AddRoomExit(Level& level, std::string name, engine::Vector3 position,
                                              std::vector<game::QuestType> quests);

/// Arrows to the way out, whenever it opens.
void AddWayOut(Level& level, engine::Ref<game::MapChangePoint> exit);

}  // namespace content
