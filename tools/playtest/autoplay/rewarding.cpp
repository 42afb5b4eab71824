#include "rewarding.h"

#include "engine/world/transform.h"
#include "idle/zones/wait_zone.h"
#include "shop/rewards/money_bag/money_bag_reward_world.h"
#include "sight.h"

namespace playtest {
namespace {

/// Seconds after a claim before the next bag is worth the walk.
constexpr double kClaimPause = 120;

std::optional<engine::Vector3> ShownBag() {
    for (const auto& bag : engine::FindComponents<game::MoneyBagRewardWorld>()) {
        if (!bag->IsShowing() || !bag->worldRefs || !bag->worldRefs->waitZone) continue;
        return bag->worldRefs->waitZone->GetTransform().Position();
    }
    return std::nullopt;
}

}  // namespace

std::optional<Move> Rewarding::Consider(const Sight& sight) {
    if (const auto ad = sight.Button("MoneyBagAd")) {
        _nextClaim = sight.Now() + kClaimPause;
        return Move{.tap = ad};
    }
    if (!sight.IsPlaying() || !sight.Has("money_bag_shown") || sight.Now() < _nextClaim) return std::nullopt;
    if (const auto bag = ShownBag()) return Move{.place = *bag};
    return std::nullopt;
}

}  // namespace playtest
