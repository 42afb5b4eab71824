#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/data/ordered_map.h"
#include "foundation/remote/remote_item_data.h"
#include "foundation/states/remote_state_data.h"
#include "shop/products/currency_pair_data.h"

namespace engine {
class FieldList;
}

namespace game {

/// One training.
struct DailyQuestData {
    std::string title;
    std::string quests;  // The id of its work group.
    int capsuleCost = 0;
    std::vector<CurrencyPair> rewards;

    void Fields(engine::FieldList& f);
};

/// The chain of daily trainings.
struct DailyQuestCollection : BaseRemoteItem {
    static constexpr int QuestCount = 7;
    static constexpr int OfferCount = 3;

    int nextQuestHours = 0;
    std::vector<DailyQuestData> collection;
    std::vector<CurrencyPair> defaultRewards;
    RemoteStateData activityData;

    bool Enabled() const override;
    void Fields(engine::FieldList& f);
};

/// The work at one training station.
struct QuestWorkData {
    /// Work actions that one station may ask for, and the slowest pace of its work. Beyond either a station could never
    /// be finished, and the section is refused.
    static constexpr int MaxTargetCount = 1000;
    static constexpr double MinAnimationSpeed = 0.1;

    int targetCount = 5;
    float staminaSpendAmount = 1;
    float animationSpeed = 1;
    int capsuleRewardAmount = 1;

    void Fields(engine::FieldList& f);
};

struct DailyQuestEconomyData {
    /// Held to 1..1024 where it is used. A remote value below 1 is refused with its section: a bar that empties before
    /// the first action is done could never finish a station.
    float maxStamina = 1;
    float staminaRecoverSpeed = 0;
    QuestWorkData defaultData;
    /// By station id.
    engine::OrderedMap<std::string, QuestWorkData> works;

    const QuestWorkData& GetData(std::string_view id) const;
    /// What these stations pay together, and at least 1.
    int GetTotalCapsuleAmount(const std::vector<std::string>& ids) const;
    void Fields(engine::FieldList& f);
};

}  // namespace game
