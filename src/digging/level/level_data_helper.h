#pragma once

#include <map>
#include <vector>

#include "engine/world/asset.h"
#include "foundation/core/singleton.h"
#include "foundation/scenes/scene_type.h"

namespace game {

enum class QuestType;

/// What a money bag's size goes by.
enum class MoneyBagLevelType { BuildingCost, UpgradeCost, None };

/// The switches of one level, which features consult instead of testing its type.
class IdleLevelData : public engine::Asset {
public:
    SceneType sceneType = SceneType::Dig;
    /// The quests whose work is done here.
    std::vector<QuestType> questTypes;
    bool isQuestLevel = false;
    bool digLevelOnly = false;
    bool canInvokeDoorEvent = false;
    bool canDrawQuestPath = false;
    bool gangUIActive = false;
    bool prisonLevelControllerEnabled = false;
    bool workerGetFirstStorage = false;
    bool sortBlocks = false;
    bool diceActive = false;
    float agentOffset = 0;
    MoneyBagLevelType moneyBagLevelType = MoneyBagLevelType::BuildingCost;
    engine::Vector3 rewardLocalPosition{0, -0.115f, 0};
    engine::Quaternion rewardLocalRotation{0, 0, 0, 0};
    engine::Vector3 iapButtonsLocalPosition = engine::kZero;
};

class LevelDataPair : public engine::Asset {
public:
    std::map<SceneType, engine::Ref<IdleLevelData>> levelDataDictionary;
};

/// Finds a level's switches. Every type of level has a record.
class LevelDataHelper : public KelvoStudio::Singleton<LevelDataHelper> {
public:
    // Authored.
    engine::Ref<LevelDataPair> levelDataPair;

    static IdleLevelData& GetIdleLevelData(SceneType sceneType);
    static IdleLevelData& CurrentLevelData();
};

}  // namespace game
