#include "rewarding.h"

#include "engine/world/transform.h"
#include "idle/zones/wait_zone.h"
#include "shop/rewards/money_bag/money_bag_reward_world.h"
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

/// A player takes the boosts of the tunnel and the ring now and then, not at every offer: they change the course of a
/// night or a match, and each ad puts off the next interstitial.
constexpr double kBoostClaimPause = 1500;

/// The HUD's rewards of the tunnel and the slap ring: the button that opens each popup, and the popup's ad button. The
/// mole's offer opens its popup itself, when the player steps onto it.
struct HudKind {
    const char* openButton;
    const char* adButton;
};
constexpr HudKind kDigSlapKinds[] = {{"GoldPickaxeOpen", "GoldPickaxeAd"}, {"InfiniteStaminaOpen", "InfiniteStaminaAd"},
                                     {"HandSizeOpen", "HandSizeAd"},       {"SlapSpeedOpen", "SlapSpeedAd"},
                                     {"FightEnderOpen", "FightEnderAd"},   {nullptr, "MinerMoleAd"}};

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
    for (const HudKind& kind : kDigSlapKinds) {
        if (const auto ad = sight.Button(kind.adButton)) {
            _nextClaim = sight.Now() + kClaimPause;
            _nextBoost = sight.Now() + kBoostClaimPause;
            return Move{.tap = ad};
        }
    }
    if (!sight.IsPlaying() || sight.Now() < _nextClaim) return std::nullopt;
    for (const HudKind& kind : kDigSlapKinds) {
        if (sight.Now() < _nextBoost) break;
        if (!kind.openButton) continue;
        if (const auto open = sight.Button(kind.openButton)) return Move{.tap = open};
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
