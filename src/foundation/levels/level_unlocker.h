#pragma once

#include <string>
#include <vector>

#include "engine/world/component.h"
#include "foundation/saving/save_data.h"
#include "foundation/scenes/scene_type.h"

namespace engine {
class FieldList;
}

namespace game {

class GameStateInvoker;

/// The levels that play has unlocked, by their lower-case names.
struct LevelSaveData {
    std::vector<std::string> unlockedLevels;

    /// Answers whether the level is new to the list.
    bool AddLevel(const std::string& levelName);
    bool IsLevelUnlocked(const std::string& levelName) const;
    void ResetData() { unlockedLevels.clear(); }
    void Fields(engine::FieldList& f);
};

/// Mirrors one level's unlocked state in a flag.
class LevelStateGroup : public engine::Component {
public:
    // Authored.
    SceneType sceneType = SceneType::Dig;
    engine::Ref<GameStateInvoker> gameStateInvoker;

    void LoadActivity(bool state);
};

/// Owns the saved unlocks. Features ask through LevelExtensions, and unlock through LevelUnlockStateHandler.
class LevelUnlocker : public engine::Component, public ISaveData {
public:
    inline static engine::Event<SceneType> OnSceneUnlock;
    inline static engine::Event<const std::string&> OnLevelUnlock;
    /// Raised also when the level was unlocked before.
    inline static engine::Event<> OnLevelTriedToUnlock;

    // Authored.
    /// Unlocked whatever the save says.
    std::vector<SceneType> unlockedLevels;
    std::vector<engine::Ref<LevelStateGroup>> levelStateGroups;

    static std::string SceneTypeAsString(SceneType sceneType);

    bool IsLevelUnlocked(SceneType sceneType) const;
    /// Consults the saved list only.
    bool IsLevelUnlocked(const std::string& levelName) const { return _levelSaveData.IsLevelUnlocked(levelName); }
    // Both answer whether the level was newly unlocked.
    bool UnlockLevel(SceneType sceneType);
    bool UnlockLevel(const std::string& levelName);
    void ResetData();
    void LoadLevelStateGroups();

    std::string DataKey() const override { return "LevelUnlocker"; }
    void SaveData() override;
    void LoadData() override;

private:
    LevelSaveData _levelSaveData;
};

}  // namespace game
