/*
 * Keeps the daily data of each reward by id in memory and stores it as one save file. The file is
 * loaded when the instance registers; updates arrive through the static OnDataUpdated while the
 * saver is enabled. Those updates change memory only, and the file is written on a focus change,
 * on quit and after DecreaseRewardDay.
 */
#include "shop/rewards/reward_item_action_saver.h"

#include "engine/storage/save_store.h"
#include "foundation/settings/game_settings.h"

namespace game {

void RewardItemActionSaver::RegisterInstance() {
    Singleton::RegisterInstance();
    LoadData();
}

std::string RewardItemActionSaver::FilePath() { return GameSettings::AppendFilePath(kDataKey); }

// A file that cannot be read is logged and kept aside by the store; the counts then start from nothing.
void RewardItemActionSaver::LoadData() {
    _saveData =
        engine::SaveStore::LoadOrDefault(kDataKey, FilePath(), engine::OrderedMap<std::string, RewardSaveData>{});
}

void RewardItemActionSaver::SaveData() { engine::SaveStore::Save(kDataKey, _saveData, FilePath()); }

void RewardItemActionSaver::OnEnable() {
    DailyRewardActionData::OnDataUpdated.Add(this, &RewardItemActionSaver::SaveRewardData);
}

void RewardItemActionSaver::OnDisable() {
    DailyRewardActionData::OnDataUpdated.Remove(this, &RewardItemActionSaver::SaveRewardData);
}

// Saves on losing focus and on regaining it alike.
void RewardItemActionSaver::OnFocus(bool /*hasFocus*/) { SaveData(); }

void RewardItemActionSaver::OnQuit() {
    Singleton::OnQuit();
    SaveData();
}

DailyRewardActionData RewardItemActionSaver::GetDailyData(const std::string& id) {
    if (RewardSaveData* saved = _saveData.Find(id)) return saved->GetDailyData();
    // An unknown id gets default data.
    return {};
}

void RewardItemActionSaver::SaveRewardData(const std::string& id, const DailyRewardActionData& data) {
    if (RewardSaveData* saved = _saveData.Find(id)) {
        // Only the current data is replaced; whatever else the record holds is kept.
        saved->current = data;
        return;
    }
    _saveData[id] = RewardSaveData(data);
}

void RewardItemActionSaver::DecreaseRewardDay() {
    for (auto& [id, saved] : _saveData) saved.DecreaseRewardDay();
    // Written at once, without waiting for the next focus change or quit.
    SaveData();
}

}  // namespace game
