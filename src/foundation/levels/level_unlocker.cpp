/*
 * Keeps unlocked levels as names in the save data, beside a list of scene types that count as
 * unlocked without it. A new name is added, saved and shown in the level state groups before the
 * unlock events go out, so their listeners find everything up to date.
 */
#include "foundation/levels/level_unlocker.h"

#include <algorithm>

#include "engine/storage/save_store.h"
#include "foundation/extensions/string_extensions.h"
#include "foundation/settings/game_settings.h"
#include "foundation/states/game_state_invoker.h"

namespace game {

bool LevelSaveData::AddLevel(const std::string& levelName) {
    // A duplicate returns false, which spares the caller a save and an event.
    if (IsLevelUnlocked(levelName)) return false;

    unlockedLevels.push_back(levelName);
    return true;
}

bool LevelSaveData::IsLevelUnlocked(const std::string& levelName) const {
    return std::ranges::find(unlockedLevels, levelName) != unlockedLevels.end();
}

void LevelSaveData::Fields(engine::FieldList& f) { f("unlockedLevels", unlockedLevels); }

void LevelStateGroup::LoadActivity(bool state) { gameStateInvoker->SetActiveState(state); }

std::string LevelUnlocker::SceneTypeAsString(SceneType sceneType) {
    // The save holds these names, so renaming an enum value would orphan its saved unlock.
    return KelvoStudio::StringExtensions::ToLower(engine::EnumName(sceneType));
}

bool LevelUnlocker::IsLevelUnlocked(SceneType sceneType) const {
    return std::ranges::find(unlockedLevels, sceneType) != unlockedLevels.end() ||
           IsLevelUnlocked(SceneTypeAsString(sceneType));
}

bool LevelUnlocker::UnlockLevel(SceneType sceneType) {
    const bool isNew = UnlockLevel(SceneTypeAsString(sceneType));
    if (isNew) OnSceneUnlock.Raise(sceneType);
    // Raised for a repeated unlock too. For a new level the order is OnLevelUnlock, OnSceneUnlock,
    // then this.
    OnLevelTriedToUnlock.Raise();
    return isNew;
}

bool LevelUnlocker::UnlockLevel(const std::string& levelName) {
    if (!_levelSaveData.AddLevel(levelName)) return false;

    SaveData();
    OnLevelUnlock.Raise(levelName);
    return true;
}

void LevelUnlocker::ResetData() {
    _levelSaveData.ResetData();
    SaveData();
}

void LevelUnlocker::LoadLevelStateGroups() {
    for (const auto& group : levelStateGroups) group->LoadActivity(IsLevelUnlocked(group->sceneType));
}

void LevelUnlocker::SaveData() {
    engine::SaveStore::Save(DataKey(), _levelSaveData, GameSettings::AppendFilePath(DataKey()));
    // Unlocking and resetting both save, so the groups follow either change from here.
    LoadLevelStateGroups();
}

void LevelUnlocker::LoadData() {
    _levelSaveData =
        engine::SaveStore::LoadOrDefault(DataKey(), GameSettings::AppendFilePath(DataKey()), _levelSaveData);
    LoadLevelStateGroups();
}

}  // namespace game
