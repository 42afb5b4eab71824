/*
 * Answers the fight's buttons in a fixed order: a punch first, then the open bribe offers, then
 * the choice between bribing and fighting. Nothing is remembered between calls; the buttons and
 * the two powers decide each time.
 */
#include "fighting.h"

#include "digging/level/prison_level_controller.h"
#include "engine/engine.h"
#include "presentation/costs/multiple_currency_button.h"
#include "prison/player/bribe_currency_button.h"
#include "prison/player/player_brain.h"
#include "prison/rooms/prison_room.h"
#include "prison/rooms/prison_room_data.h"
#include "sight.h"
#include "world_snapshot.h"

namespace playtest {
namespace {

bool IsOutmatched(const Sight& sight) {
    // Equal power does not count as outmatched.
    return game::PrisonLevelController::Instance()->GetLastRoom()->GetFighterData().power > sight.Player().Power();
}

/// One that can be paid and has not been refused.
engine::Ref<engine::SceneObject> UntriedBribe() {
    for (const auto& bribe : FindAll<game::BribeCurrencyButton>(engine::Inactive::Include)) {
        if (!bribe->IsDisabled() && bribe->multipleCurrencyButton->CanBuy()) return bribe->GetObject();
    }
    return {};
}

}  // namespace

std::optional<Move> Fighting::Consider(const Sight& sight) {
    if (const auto punch = sight.Button("PunchButton")) return Move{.tap = punch};
    if (const auto back = sight.Button("BribeBack")) {
        const auto bribe = UntriedBribe();
        // Backing out happens only when no bribe is left to try. The same search then fails at the
        // choice below, which picks the fight instead of opening the offers again.
        return Move{.tap = bribe ? bribe : back};
    }
    if (const auto fight = sight.Button("FightButton")) {
        const auto bribe = sight.Button("BribeButton");
        return Move{.tap = bribe && IsOutmatched(sight) && UntriedBribe() ? bribe : fight};
    }
    return std::nullopt;
}

}  // namespace playtest
