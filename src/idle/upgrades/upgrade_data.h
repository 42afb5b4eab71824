#pragma once

#include <string>
#include <vector>

#include "foundation/ids/id_holder.h"
#include "idle/upgrades/remote_upgrade_data.h"

namespace game {

using IdHolders = std::vector<engine::Ref<IdHolder>>;

/// Names one upgrade: a group, such as a character or a tool, and the upgrade within it.
struct BaseIdContainer {
    engine::Ref<IdHolder> mainID = {};
    engine::Ref<IdHolder> upgradeID = {};

    const std::string& MainID() const { return mainID->id; }
    const std::string& UpgradeID() const { return upgradeID->id; }
    std::string CombinedID() const { return MainID() + ":" + UpgradeID(); }
    static bool IsContainerEqual(const BaseIdContainer& c1, const BaseIdContainer& c2);
};

/// One entry of a price.
struct BaseTypeAmountPair {
    /// The currency's id.
    engine::Ref<IdHolder> type;
    float amount = 0;

    BaseTypeAmountPair() = default;
    BaseTypeAmountPair(engine::Ref<IdHolder> currencyId, float price) : type(currencyId), amount(price) {}
    /// Stays empty when no holder has the pair's id.
    BaseTypeAmountPair(const IdHolders& idHolders, const LightTypeAmountPair& pair);

    bool IsValid() const { return amount > 0 && type && !type->id.empty(); }
};

/// A price.
struct BaseValueContainer {
    std::vector<BaseTypeAmountPair> values;

    BaseValueContainer() = default;
    explicit BaseValueContainer(std::vector<BaseTypeAmountPair> entries) : values(std::move(entries)) {}
    BaseValueContainer(const IdHolders& idHolders, const LightValueContainer& container);
};

/// One step of a ladder: the value that it leads to, and its price.
struct BaseExchangeData {
    float value = 0;
    BaseValueContainer costs;

    BaseExchangeData() = default;
    BaseExchangeData(const IdHolders& idHolders, const LightCostValueData& data);

    void ReplaceCostsWith(const BaseValueContainer& container) { costs = container; }
};

/// The ladder of an upgrade.
struct UpgradeContainer {
    /// The value at level 0.
    float value = 0;
    /// Step i leads from level i to level i + 1.
    std::vector<BaseExchangeData> exchanges;

    UpgradeContainer() = default;
    UpgradeContainer(const IdHolders& idHolders, const LightUpgradeContainer& container);

    int StepCount() const { return static_cast<int>(exchanges.size()); }
    float GetValueByLevel(int level) const;
    /// The price of leaving a level; beyond the ladder's end, that of its last step.
    BaseValueContainer Costs(int level) const;
    /// Gives every step this price.
    void ReplaceCostsWith(const BaseValueContainer& cost);
};

/// An upgrade and its default ladder.
class UpgradeData : public engine::Asset {
public:
    BaseIdContainer baseIdContainer;
    UpgradeContainer upgradeContainer;
};

/// The saved state of one upgrade.
struct UpgradeSaveData {
    int level = 0;
    /// The value at `level` when it was stored.
    float value = 0;
    bool isMax = false;
    std::vector<LightValueContainer> progress;

    UpgradeSaveData() = default;
    /// Level 0 of a ladder. With `setMax`, a ladder without steps is at its maximum.
    UpgradeSaveData(const UpgradeContainer& container, bool setMax);
    /// The level after that of `data`.
    UpgradeSaveData(const UpgradeSaveData& data, const UpgradeContainer& container);

    bool IsUpgradedOnce() const { return level > 0; }
    void Fields(engine::FieldList& f);
};

/// The saved upgrades of one main id, by upgrade id.
struct UpgradeSaveDataContainer {
    engine::OrderedMap<std::string, UpgradeSaveData> collection;

    void Fields(engine::FieldList& f);
};

/// The ladders of one main id, by upgrade id.
struct UpgradeContainerCollection {
    engine::OrderedMap<std::string, UpgradeContainer> upgrades;
};

namespace RemoteUpgradeDataFetcher {

/// The remote ladders by main id, less those whose ids no holder carries.
engine::OrderedMap<std::string, UpgradeContainerCollection> LoadData(const IdHolders& idHolders,
                                                                     const RemoteUpgradeData& remote);

}  // namespace RemoteUpgradeDataFetcher

}  // namespace game
