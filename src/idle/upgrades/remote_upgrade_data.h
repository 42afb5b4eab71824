#pragma once

#include <string>
#include <vector>

#include "engine/data/ordered_map.h"

namespace engine {
class FieldList;
}

namespace game {

/// An amount of the currency whose id is `type`.
struct LightTypeAmountPair {
    std::string type;
    float amount = 0;

    void Fields(engine::FieldList& f);
};

struct LightValueContainer {
    std::vector<LightTypeAmountPair> values;

    void Fields(engine::FieldList& f);
};

/// One step of an upgrade: its price and the value that it leads to.
struct LightCostValueData {
    float value = 0;
    LightValueContainer costs;

    void Fields(engine::FieldList& f);
};

/// One upgrade: its value at level 0 and its steps.
struct LightUpgradeContainer {
    float value = 0;
    std::vector<LightCostValueData> upgrades;

    void Fields(engine::FieldList& f);
};

/// Upgrades by upgrade id.
struct LightUpgradeData {
    engine::OrderedMap<std::string, LightUpgradeContainer> upgrades;

    void Fields(engine::FieldList& f);
};

/// Remote replacements of the authored upgrades, by main id.
struct RemoteUpgradeData {
    engine::OrderedMap<std::string, LightUpgradeData> data;

    void Fields(engine::FieldList& f);
};

}  // namespace game
