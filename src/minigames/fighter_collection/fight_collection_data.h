#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/data/ordered_map.h"
#include "foundation/remote/remote_item_data.h"
#include "foundation/states/remote_state_data.h"

namespace engine {
class FieldList;
}

namespace game {

/// One round: the countdown before the fighters come out, and what beating them pays.
struct FightTargetValue {
    float duration = 0;
    int money = 0;

    bool IsValid() const { return duration > 0.5f && money >= 0; }
    void Fields(engine::FieldList& f);
};

/// The rounds of one level.
class FightCollectionLevelData : public BaseRemoteItem {
public:
    bool IsValid() const;
    /// The last round repeats.
    const FightTargetValue& GetValue(int index) const;
    void Fields(engine::FieldList& f);

private:
    std::vector<FightTargetValue> _targetValues;
};

/// The fighter-collection event. One invalid level, even a disabled one, switches all of it off.
class FightCollectionData : public BaseRemoteItem {
public:
    RemoteStateData stateData;

    bool Enabled() const override;
    /// By the name of a scene type; null unless that level is listed and enabled.
    const FightCollectionLevelData* GetData(std::string_view id) const;
    int GetMoneyWithMultiplier(int current) const;
    static const FightTargetValue& GetFightTargetValue(const FightCollectionLevelData& data, int index) {
        return data.GetValue(index);
    }
    void Fields(engine::FieldList& f);

private:
    float _dig2UnlockMoneyMultiplier = 1;
    engine::OrderedMap<std::string, FightCollectionLevelData> _collection;
};

}  // namespace game
