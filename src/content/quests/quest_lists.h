#pragma once

#include <string_view>

namespace engine {
class SceneObject;
}

namespace game {
class QuestDataAsset;
}

namespace content {

/// A prison's quests, with the days of assets/quests/<level>.json.
game::QuestDataAsset& QuestList(std::string_view level);

/// Resident: hands out the quests of both prisons.
void AddQuestController(engine::SceneObject& object);

}  // namespace content
