#include "rewarding.h"

#include "engine/world/transform.h"
#include "idle/zones/wait_zone.h"
#include "shop/rewards/world/reward_item_world.h"
#include "sight.h"
#include "world_snapshot.h"

namespace playtest {
namespace {

/// Seconds after a claim before the next reward is worth the walk. Each claim is a rewarded ad, and each of those puts
/// the next interstitial off by two minutes; with the ads that the rest of the game offers, a claim every few minutes
/// would keep the interstitials away for good, which no player busy with the day's work would do.
constexpr double kClaimPause = 600;
/// A boost is taken more rarely: each one is a rewarded ad, which puts off the next interstitial.
constexpr double kBoostPause = 900;

/// A reward that it walks up to, by its id, its ad button and the flag that says it is out.
struct Kind {
    const char* id;
    const char* adButton;
    const char* shownFlag;
};
constexpr Kind kKinds[] = {
    {"money_bag", "MoneyBagAd", "money_bag_shown"},
    {"potion_crate", "PotionCrateAd", "potion_crate_shown"},
    // The machines handed over for a while, and the goods carried to the player.
    {"dyson", "CleaningRobotAd", "dyson_shown"},
    {"gold_laundry_machine", "GoldLaundryMachineAd", "gold_laundry_machine_shown"},
    {"mine_dynamite", "DynamiteBoxAd", "mine_dynamite_shown"},
    {"gold_food", "GoldFoodTrayAd", "gold_food_shown"},
    // The quarry's pick and rock, and the rewards that walk in.
    {"mine_tool", "MineToolAd", "mine_tool_shown"},
    {"mine_rock", "MineRockAd", "mine_rock_shown"},
    {"vip_patient", "VipPatientAd", "vip_patient_shown"},
    {"reward_worker", "RewardWorkerAd", "reward_worker_shown"},
};

/// The boosts: the gloves on their point, and the HUD's, by the button that opens each popup. The mole's offer opens
/// its popup itself, when the player steps onto it.
constexpr Kind kGloves{"gloves", "GlovesAd", "gloves_shown"};
constexpr const char* kBoostAds[] = {"MachineSpeedAd", "CleanTableAd",      "CleanRadiusAd", "GlovesAd",
                                     "GoldPickaxeAd",  "InfiniteStaminaAd", "HandSizeAd",    "SlapSpeedAd",
                                     "FightEnderAd",   "MinerMoleAd"};
constexpr const char* kBoostButtons[] = {"MachineSpeedOpen",    "CleanTableOpen", "CleanRadiusOpen", "GoldPickaxeOpen",
                                         "InfiniteStaminaOpen", "HandSizeOpen",   "SlapSpeedOpen",   "FightEnderOpen"};

std::optional<engine::Vector3> ShownWithId(const char* id) {
    for (const auto& item : FindAll<game::RewardItemWorld>()) {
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
    for (const char* name : kBoostAds) {
        if (const auto ad = sight.Button(name)) {
            _nextClaim = sight.Now() + kClaimPause;
            _nextBoost = sight.Now() + kBoostPause;
            return Move{.tap = ad};
        }
    }
    if (!sight.IsPlaying() || sight.Now() < _nextClaim) return std::nullopt;
    if (sight.Now() >= _nextBoost) {
        for (const char* name : kBoostButtons) {
            if (const auto open = sight.Button(name)) return Move{.tap = open};
        }
        if (sight.Has(kGloves.shownFlag)) {
            if (const auto gloves = ShownWithId(kGloves.id)) return Move{.place = *gloves};
        }
    }
    for (const Kind& kind : kKinds) {
        if (!sight.Has(kind.shownFlag)) continue;
        if (const auto zone = ShownWithId(kind.id)) return Move{.place = *zone};
    }
    return std::nullopt;
}

}  // namespace playtest
