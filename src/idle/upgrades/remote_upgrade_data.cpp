/*
 * Names the keys under which remote upgrade ladders are read or written, from a single price entry
 * up to the whole set; renaming a key breaks data that uses it.
 */
#include "idle/upgrades/remote_upgrade_data.h"

#include "engine/data/json.h"

namespace game {

void LightTypeAmountPair::Fields(engine::FieldList& f) {
    f("type", type);
    f("amount", amount);
}

void LightValueContainer::Fields(engine::FieldList& f) { f("values", values); }

void LightCostValueData::Fields(engine::FieldList& f) {
    f("value", value);
    f("costs", costs);
}

// This `value` belongs to level 0; the one inside each step belongs to the level reached.
void LightUpgradeContainer::Fields(engine::FieldList& f) {
    f("value", value);
    f("upgrades", upgrades);
}

void LightUpgradeData::Fields(engine::FieldList& f) { f("upgrades", upgrades); }

void RemoteUpgradeData::Fields(engine::FieldList& f) { f("data", data); }

}  // namespace game
