/*
 * Fills one shared asset with a record of settings per type of scene and hands it to the component
 * that looks them up. AddLevel makes a record with neutral settings and enters it; its callers
 * then switch on what their kind of level needs. As they do so after the record is entered, the
 * dictionary has to refer to that same record and not to an earlier copy.
 */
#include "content/scenes/level_data.h"

#include "digging/level/level_data_helper.h"
#include "engine/data/enum_names.h"
#include "engine/engine.h"
#include "quests/core/quest_type.h"

namespace content {
namespace {

using game::IdleLevelData;
using game::LevelDataPair;
using game::MoneyBagLevelType;
using game::QuestType;
using game::SceneType;

/// With every switch off, which is all that an event's level needs.
IdleLevelData& AddLevel(LevelDataPair& levels, SceneType type) {
    // The type's name goes into the asset's name, which tells the records apart.
    auto& data = engine::Assets::Create<IdleLevelData>(fmt::format("{}LevelData", engine::EnumName(type)));
    data.sceneType = type;
    data.moneyBagLevelType = MoneyBagLevelType::None;
    levels.levelDataDictionary[type] = data;
    return data;
}

void AddPrison(LevelDataPair& levels, SceneType type) {
    IdleLevelData& data = AddLevel(levels, type);
    data.questTypes = {QuestType::Mop, QuestType::StealCurrency};
    data.digLevelOnly = true;
    data.canInvokeDoorEvent = true;
    data.canDrawQuestPath = true;
    data.gangUIActive = true;
    data.prisonLevelControllerEnabled = true;
    data.sortBlocks = true;
    data.diceActive = true;
    // Replaces the None that AddLevel has just set, so it has to come after that call.
    data.moneyBagLevelType = MoneyBagLevelType::UpgradeCost;
}

void AddWorkRoom(LevelDataPair& levels, SceneType type, std::vector<QuestType> work) {
    IdleLevelData& data = AddLevel(levels, type);
    data.questTypes = std::move(work);
    data.isQuestLevel = true;
    data.moneyBagLevelType = MoneyBagLevelType::BuildingCost;
}

}  // namespace

void AddLevelData(engine::SceneObject& object) {
    object.AddComponent<game::LevelDataHelper>().levelDataPair =
        engine::Assets::Define<LevelDataPair>("LevelData", [](LevelDataPair& levels) {
            AddPrison(levels, SceneType::Dig);
            AddPrison(levels, SceneType::Dig2);
            AddWorkRoom(levels, SceneType::Laundry, {QuestType::WashClothes, QuestType::IronClothes});
            AddWorkRoom(levels, SceneType::Food, {QuestType::Food});
            AddWorkRoom(levels, SceneType::Mine, {QuestType::Mine});
            AddWorkRoom(levels, SceneType::Gym, {QuestType::Gym});
            AddWorkRoom(levels, SceneType::Infirmary, {QuestType::Infirmary});
            // Counts as a quest level, yet lists no work and keeps its money bags at None.
            AddLevel(levels, SceneType::Quest).isQuestLevel = true;
            AddLevel(levels, SceneType::Slap);
        });
}

}  // namespace content
