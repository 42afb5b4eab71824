#pragma once

#include <string>

#include "engine/data/ordered_map.h"
#include "foundation/core/singleton.h"
#include "foundation/saving/save_data.h"
#include "shop/rewards/daily_reward_action_data.h"

namespace game {

/// Keeps every reward's counts of the day, by reward id, and writes them when the game loses or gains the focus and
/// when it quits.
class RewardItemActionSaver : public KelvoStudio::Singleton<RewardItemActionSaver>, public ISaveData {
public:
    static constexpr char kDataKey[] = "RewardItemData";

    std::string DataKey() const override { return kDataKey; }
    static std::string FilePath();
    void LoadData() override;
    void SaveData() override;

    /// Today's counts of a reward, zeros for one never seen. An unseen reward is stored at its first action.
    DailyRewardActionData GetDailyData(const std::string& id);
    void SaveRewardData(const std::string& id, const DailyRewardActionData& data);
    /// Moves every date a day back, so that all counts start afresh, and writes them.
    void DecreaseRewardDay();

    const engine::OrderedMap<std::string, RewardSaveData>& Data() const { return _saveData; }

private:
    void RegisterInstance() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnFocus(bool hasFocus) override;
    void OnQuit() override;

    engine::OrderedMap<std::string, RewardSaveData> _saveData;
};

}  // namespace game
