#pragma once

#include <string>
#include <vector>

#include "engine/world/component.h"

namespace game {

/// One choice of a reward panel, taken by a rewarded ad (cost word "reward") or by paying a currency ("capsule").
class CustomizedReward : public engine::Component {
public:
    /// With the choice taken and the cost word.
    inline static engine::Event<engine::Ref<CustomizedReward>, const std::string&> OnRewardEarn;

    virtual std::string Id() const = 0;
    /// The part of the choice's analytics name at this offset.
    virtual std::string AnalyticsId(int offset) const = 0;
};

/// Builds a panel's choices.
struct CustomizedRewardInitializer {
    /// With the choices shown.
    inline static engine::Event<const std::vector<engine::Ref<CustomizedReward>>&> OnActiveRewardsShow;
};

}  // namespace game
