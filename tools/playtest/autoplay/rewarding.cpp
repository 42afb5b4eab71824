#include "rewarding.h"

#include "engine/world/transform.h"
#include "idle/zones/wait_zone.h"
#include "shop/rewards/money_bag/money_bag_reward_world.h"
#include "shop/rewards/props/dyson.h"
#include "shop/rewards/props/gold_laundry_machine_reward_world.h"
#include "shop/rewards/resource/resource_generator_reward_world.h"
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
/// The machines handed over for a while, and the goods carried to the player.
constexpr Kind kMachinesAndGoods[] = {{"CleaningRobotAd", "dyson_shown"},
                                      {"GoldLaundryMachineAd", "gold_laundry_machine_shown"},
                                      {"DynamiteBoxAd", "mine_dynamite_shown"},
                                      {"GoldFoodTrayAd", "gold_food_shown"}};

template <class Item>
std::optional<engine::Vector3> Shown() {
    for (const auto& item : engine::FindComponents<Item>()) {
        if (!item->IsShowing() || !item->worldRefs || !item->worldRefs->waitZone) continue;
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
    for (const Kind& kind : kMachinesAndGoods) {
        if (const auto ad = sight.Button(kind.adButton)) {
            _nextClaim = sight.Now() + kClaimPause;
            return Move{.tap = ad};
        }
    }
    if (!sight.IsPlaying() || sight.Now() < _nextClaim) return std::nullopt;
    if (sight.Has(kKinds[0].shownFlag)) {
        if (const auto bag = Shown<game::MoneyBagRewardWorld>()) return Move{.place = *bag};
    }
    if (sight.Has(kKinds[1].shownFlag)) {
        if (const auto crate = Shown<game::ResourceGeneratorRewardWorld>()) return Move{.place = *crate};
    }
    if (sight.Has(kMachinesAndGoods[0].shownFlag)) {
        if (const auto robot = Shown<game::DysonRewardWorld>()) return Move{.place = *robot};
    }
    if (sight.Has(kMachinesAndGoods[1].shownFlag)) {
        if (const auto washer = Shown<game::GoldLaundryMachineRewardWorld>()) return Move{.place = *washer};
    }
    if (sight.Has(kMachinesAndGoods[2].shownFlag) || sight.Has(kMachinesAndGoods[3].shownFlag)) {
        if (const auto goods = Shown<game::ResourceGeneratorRewardWorld>()) return Move{.place = *goods};
    }
    return std::nullopt;
}

}  // namespace playtest
