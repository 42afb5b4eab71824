#pragma once

#include <string_view>

namespace engine {
class SceneObject;
}

namespace game {
class QuestDataAsset;
class QuestTypeDataAsset;
enum class QuestType;
}  // namespace game

namespace content {

/// A prison's quests, with the days of assets/quests/<level>.json.
game::QuestDataAsset& QuestList(std::string_view level);

/// How one kind of work is named and shown, the same in both prisons' lists.
game::QuestTypeDataAsset& QuestKind(game::QuestType type);

/// Resident: hands out the quests of both prisons.
void AddQuestController(engine::SceneObject& object);

}  // namespace content
