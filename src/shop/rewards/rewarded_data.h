#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/data/ordered_map.h"
#include "foundation/remote/remote_item_data.h"
#include "shop/products/currency_pair_data.h"

namespace engine {
class FieldList;
}

namespace game {

/// One turn of a timed reward's show cycle, in seconds.
struct RewardDuration {
    int showDuration = 0;  // The wait before it shows.
    int hideDuration = 0;  // How long it stays.
    int hideInterval = 0;  // How often a world item checks whether to move.

    void Fields(engine::FieldList& f);
};

/// One timed reward. "VALUE" in its texts stands for its value.
struct RemoteRewardData : BaseRemoteItem {
    /// The largest value either way: more than any wallet is worth, and past it a float shows as "inf" to the player.
    static constexpr float MaxValue = 1e9f;

    std::string popupTitle;
    std::string popupDescription;
    std::string outsideTitle;
    float value = 0;
    int maxClaimPerIrlDay = 0;  // 0 or less: no limit.
    int minimumWorkDuration = 0;
    std::optional<CurrencyPair> currencyCost;
    std::vector<RewardDuration> rewardDurations;

    void Fields(engine::FieldList& f);
};

struct RewardedData : BaseRemoteItem {
    /// Seconds at most between an ad's end and its reward: the player who watched it must not wait on without end.
    static constexpr float MaxEarnDelay = 10;

    float adWatchEarnRewardDelay = 0;
    engine::OrderedMap<std::string, RemoteRewardData> data;

    /// Null unless both the section and that reward are enabled.
    const RemoteRewardData* GetValue(std::string_view id) const;
    void Fields(engine::FieldList& f);
};

struct MoneyBagData : BaseRemoteItem {
    int defaultValue = 0;
    std::string defaultAsset;
    /// From an amount of money to the name of the bag that shows it.
    engine::OrderedMap<int, std::string> valueAssetPair;

    bool Enabled() const override { return enabled && !valueAssetPair.empty(); }
    void Fields(engine::FieldList& f);
};

/// The cleaning robot.
struct DysonData {
    float cleanRadius = 0;
    float speed = 0;
    float angularSpeed = 0;
    float acceleration = 0;

    void Fields(engine::FieldList& f);
};

struct GoldLaundryMachineData {
    float convertDuration = 0;

    void Fields(engine::FieldList& f);
};

}  // namespace game
