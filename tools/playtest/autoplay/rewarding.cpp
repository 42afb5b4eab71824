#include "rewarding.h"

#include "engine/world/transform.h"
#include "idle/zones/wait_zone.h"
#include "shop/rewards/money_bag/money_bag_reward_world.h"
#include "shop/rewards/resource/resource_generator_reward_world.h"
#include "shop/rewards/world/gloves_reward_world.h"
#include "sight.h"

namespace playtest {
namespace {

/// Seconds after a claim before the next reward is worth the walk.
constexpr double kClaimPause = 120;
/// A boost of the work rooms is taken more rarely: each one is a rewarded ad, which puts off the next interstitial.
constexpr double kBoostPause = 900;

/// The rewards that it takes, each by its ad button and the flag that says it is out.
struct Kind {
    const char* adButton;
    const char* shownFlag;
};
constexpr Kind kKinds[] = {{"MoneyBagAd", "money_bag_shown"}, {"PotionCrateAd", "potion_crate_shown"}};

// The work rooms' boosts: the HUD's, by the button that opens each popup, and the gloves on their point.
constexpr const char* kWorkRoomAds[] = {"MachineSpeedAd", "CleanTableAd", "CleanRadiusAd", "GlovesAd"};
constexpr const char* kWorkRoomButtons[] = {"MachineSpeedOpen", "CleanTableOpen", "CleanRadiusOpen"};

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
    for (const char* name : kWorkRoomAds) {
        if (const auto ad = sight.Button(name)) {
            _nextClaim = sight.Now() + kClaimPause;
            _nextBoost = sight.Now() + kBoostPause;
            return Move{.tap = ad};
        }
    }
    if (!sight.IsPlaying() || sight.Now() < _nextClaim) return std::nullopt;
    if (sight.Now() >= _nextBoost) {
        for (const char* name : kWorkRoomButtons) {
            if (const auto open = sight.Button(name)) return Move{.tap = open};
        }
        if (sight.Has("gloves_shown")) {
            if (const auto gloves = Shown<game::GlovesRewardWorld>()) return Move{.place = *gloves};
        }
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
