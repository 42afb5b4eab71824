/*
 * Binds the quest mine's remote settings to their field names and answers lookups in them. A null
 * pointer or empty optional means that no usable remote value exists, so the caller keeps what it
 * has. Pointers and references lead into the settings themselves and hold only while those stay in
 * place and unchanged. Of the rock fields, health and item amounts pass a range check on the way
 * through `Fields`.
 */
#include "quests/quest_mine/quest_mine_data.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/data/json.h"
#include "foundation/remote/remote_limits.h"
#include "foundation/settings/game_settings.h"

namespace game {

// A linear search: with duplicate ids the first entry wins.
const ResourceContainerData* ResourceContainerSettings::TryGetResourceContainerData(std::string_view id) const {
    const auto data = std::ranges::find(resourceContainerData, id, &ResourceContainerData::id);
    return data != resourceContainerData.end() ? &*data : nullptr;
}

// A cart entry with a capacity of 0 or less counts as absent, so its wait and money are dropped
// with it.
const MineCartData* ResourceContainerSettings::GetCardSettings() const {
    return mineCartData && mineCartData->IsValid() ? &*mineCartData : nullptr;
}

// The choice is for the whole block: a remote one replaces the game settings even in fields it
// leaves at their defaults.
const ContainerSettings& ResourceContainerSettings::ContainerSettings() const {
    return containerSettings ? *containerSettings : GameSettings::Current()->mineAreaSetting.containerSettings;
}

// Both conditions must hold: `fixCapacity` with capacity 0 gives no value, and so does capacity 5
// without the flag.
std::optional<int> ResourceHitSetting::CanGetCapacity() const {
    return fixCapacity && capacity > 0 ? std::optional(capacity) : std::nullopt;
}

const ResourceHitSetting* ResourceHitSettings::Find(std::string_view id) const {
    const auto setting = std::ranges::find(settings, id, &ResourceHitSetting::id);
    return setting != settings.end() ? &*setting : nullptr;
}

void MineCartData::Fields(engine::FieldList& f) {
    f("capacity", capacity);
    f("waitDuration", waitDuration);
    f("money", money);
}

void ContainerSettings::Fields(engine::FieldList& f) {
    f("scaleDuration", scaleDuration);
    f("removeOnDestroyItems", removeOnDestroyItems);
}

void ResourceContainerData::Fields(engine::FieldList& f) {
    // Each piece is an object of its own that jumps out of the rock.
    static const RemoteCheck<std::vector<CurrencyPair>> kPieces([](const std::vector<CurrencyPair>& pieces) {
        for (const CurrencyPair& piece : pieces) {
            // The first bad piece ends the check and its message names the currency; an empty
            // string means that all amounts passed.
            if (std::string problem = OutOfRange(piece.amount, -kNoLimit, MaxPieces); !problem.empty()) {
                return fmt::format("{} pieces of {}: {}", piece.amount, piece.currency, problem);
            }
        }
        return std::string();
    });
    f("id", id);
    f("spawnDuration", spawnDuration);
    static const RemoteCheck<int> kHealth([](const int& hits) { return OutOfRange(hits, -kNoLimit, MaxHealth); });
    f("health", health, {.converter = &kHealth});
    f("items", items, {.converter = &kPieces});
}

void ResourceContainerSettings::Fields(engine::FieldList& f) {
    f("mineCartData", mineCartData);
    f("containerSettings", containerSettings);
    f("resourceContainerData", resourceContainerData, {.key = "container_data"});
}

void ResourceHitSetting::Fields(engine::FieldList& f) {
    f("id", id);
    f("radius", radius);
    f("damage", damage);
    f("fixCapacity", fixCapacity);
    f("capacity", capacity);
}

void ResourceHitSettings::Fields(engine::FieldList& f) { f("settings", settings); }

}  // namespace game
