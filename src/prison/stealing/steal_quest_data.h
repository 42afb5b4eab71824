#pragma once

#include <map>
#include <vector>

#include "engine/world/asset.h"
#include "idle/economy/cost.h"

namespace game {

class IdHolder;

/// A purse.
struct StealCurrencyData {
    /// Seconds of stealing that it takes.
    float duration = 0;
    std::vector<CurrencyCost> costs;
};

/// The purses that each kind of character may carry during the steal quest.
class StealQuestData : public engine::Asset {
public:
    std::map<engine::Ref<IdHolder>, std::vector<StealCurrencyData>> stealPool;
    engine::Ref<IdHolder> prisonerDefault;
    /// An inmate who leans on a wall.
    engine::Ref<IdHolder> prisonerWall;
    engine::Ref<IdHolder> guardian;

    /// Any purse of the kind. Throws when it has none.
    StealCurrencyData GetData(engine::Ref<IdHolder> id) const;
};

}  // namespace game
