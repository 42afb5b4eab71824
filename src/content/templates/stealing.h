#pragma once

namespace engine {
class SceneObject;
}

namespace game {
class QuestCurrencyCarrier;
class QuestCurrencyStealer;
class StealQuestData;
}  // namespace game

namespace content {

/// The purses of the steal quest, from assets/purses.json.
game::StealQuestData& Purses();

/// A purse on a person's belt, and the marker over his head that shows what is in it.
game::QuestCurrencyCarrier& AddCarrier(engine::SceneObject& person);
/// The ring around the player, which is on during the steal quest.
game::QuestCurrencyStealer& AddStealRing(engine::SceneObject& player);

}  // namespace content
