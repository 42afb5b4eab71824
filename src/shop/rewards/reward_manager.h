#pragma once

#include <string>
#include <vector>

#include "foundation/core/singleton.h"

namespace game {

class BaseRewardItem;
class RewardPointController;

/// Owns the timed reward items, which live under it and outlast level loads, and knows the reward points of the
/// level that is loaded.
class RewardManager : public KelvoStudio::Singleton<RewardManager> {
public:
    // Authored.
    std::vector<engine::Ref<BaseRewardItem>> rewardItems;

    /// Empty while the level has none.
    engine::Ref<game::RewardPointController> PointController() const { return _rewardPointController; }
    /// The ids of the items that are still there, in order.
    std::vector<std::string> GetActiveRewardIds() const;
    void Init();

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnStart() override { Init(); }
    void OnPointControllerInitialized(RewardPointController& controller);

    engine::Ref<game::RewardPointController> _rewardPointController;
};

}  // namespace game
