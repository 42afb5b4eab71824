/*
 * Validates the remotely configured rounds and hands them out by level and round.
 * FightCollectionData::Enabled establishes that each level has at least one valid round, which
 * GetValue relies on; GetData tests just the level's own switch, so check Enabled first.
 */
#include "minigames/fighter_collection/fight_collection_data.h"

#include <algorithm>

#include "engine/data/json.h"
#include "engine/math/math.h"
#include "foundation/levels/level_extensions.h"

namespace game {

bool FightCollectionLevelData::IsValid() const {
    return !_targetValues.empty() && std::ranges::all_of(_targetValues, &FightTargetValue::IsValid);
}

const FightTargetValue& FightCollectionLevelData::GetValue(int index) const {
    // Indices past the end give the last round and negative ones the first: with three rounds,
    // index 5 becomes 2.
    return _targetValues.at(engine::Clamp(index, 0, static_cast<int>(_targetValues.size()) - 1));
}

bool FightCollectionData::Enabled() const {
    const auto isValid = [](const auto& entry) { return entry.second.IsValid(); };
    return enabled && !_collection.empty() && std::ranges::all_of(_collection, isValid);
}

const FightCollectionLevelData* FightCollectionData::GetData(std::string_view id) const {
    const FightCollectionLevelData* level = _collection.Find(id);
    return level && level->Enabled() ? level : nullptr;
}

int FightCollectionData::GetMoneyWithMultiplier(int current) const {
    if (!LevelExtensions::IsUnlocked(SceneType::Dig2)) return current;
    // The factor is held between 1 and 10, so a remote value below 1 cannot reduce the pay. The
    // fraction is dropped: 25 at 1.5 pays 37.
    return engine::TruncateToInt(static_cast<float>(current) * engine::Clamp(_dig2UnlockMoneyMultiplier, 1.0f, 10.0f));
}

void FightTargetValue::Fields(engine::FieldList& f) {
    f("duration", duration);
    f("money", money);
}

void FightCollectionLevelData::Fields(engine::FieldList& f) {
    BaseRemoteItem::Fields(f);
    f("values", _targetValues);
}

void FightCollectionData::Fields(engine::FieldList& f) {
    BaseRemoteItem::Fields(f);
    f("stateData", stateData);
    f("dig2UnlockMoneyMultiplier", _dig2UnlockMoneyMultiplier);
    f("collection", _collection);
}

}  // namespace game
