#include "rewarding.h"

#include "engine/world/transform.h"
#include "idle/zones/wait_zone.h"
#include "shop/rewards/money_bag/money_bag_reward_world.h"
#include "shop/rewards/resource/resource_generator_reward_world.h"
#include "shop/rewards/world/reward_item_world.h"
#include "sight.h"

namespace playtest {
namespace {

/// Seconds after a claim before the next reward is worth the walk.
constexpr double kClaimPause = 120;

/// The rewards that it takes, each by its ad button and the flag that says it is out.
struct Kind {
    const char* adButton;
    const char* shownFlag;
};
constexpr Kind kKinds[] = {{"MoneyBagAd", "money_bag_shown"}, {"PotionCrateAd", "potion_crate_shown"}};

template <class Item>
std::optional<engine::Vector3> Shown() {
    for (const auto& item : engine::FindComponents<Item>()) {
        if (!item->IsShowing() || !item->worldRefs || !item->worldRefs->waitZone) continue;
        return item->worldRefs->waitZone->GetTransform().Position();
    }
    return std::nullopt;
}

// The quarry's pick and rock, and the rewards that walk in: found by their ids.
struct KindById {
    const char* id;
    const char* adButton;
    const char* shownFlag;
};
constexpr KindById kQuarryAndWalkers[] = {{"mine_tool", "MineToolAd", "mine_tool_shown"},
                                          {"mine_rock", "MineRockAd", "mine_rock_shown"},
                                          {"vip_patient", "VipPatientAd", "vip_patient_shown"},
                                          {"reward_worker", "RewardWorkerAd", "reward_worker_shown"}};

std::optional<engine::Vector3> ShownWithId(const char* id) {
    for (const auto& item : engine::FindComponents<game::RewardItemWorld>()) {
        if (item->Id() != id || !item->IsShowing() || !item->worldRefs || !item->worldRefs->waitZone) continue;
        return item->worldRefs->waitZone->GetTransform().Position();
    }
    return std::nullopt;
}

}  // namespace

std::optional<Move> Rewarding::Consider(const Sight& sight) {
    for (const Kind& kind : kKinds) {
        if (const auto ad = sight.Button(kind.adButton)) {
            _nextClaim = sight.Now() + kClaimPause;
            return Move{.tap = ad};
        }
    }
    for (const KindById& kind : kQuarryAndWalkers) {
        if (const auto ad = sight.Button(kind.adButton)) {
            _nextClaim = sight.Now() + kClaimPause;
            return Move{.tap = ad};
        }
    }
    if (!sight.IsPlaying() || sight.Now() < _nextClaim) return std::nullopt;
    for (const KindById& kind : kQuarryAndWalkers) {
        if (!sight.Has(kind.shownFlag)) continue;
        if (const auto zone = ShownWithId(kind.id)) return Move{.place = *zone};
    }
    if (sight.Has(kKinds[0].shownFlag)) {
        if (const auto bag = Shown<game::MoneyBagRewardWorld>()) return Move{.place = *bag};
    }
    if (sight.Has(kKinds[1].shownFlag)) {
        if (const auto crate = Shown<game::ResourceGeneratorRewardWorld>()) return Move{.place = *crate};
    }
    return std::nullopt;
}

}  // namespace playtest
