/*
 * Decides whether to roll dice for a cell, and plays the roll and its retries through. Roll and
 * retry buttons are answered first and leave the count alone; only then is the choice looked at.
 * _choiceUp marks a choice that has been counted, so repeated calls while it shows give the same
 * count.
 */
#include "gambling.h"

#include <utility>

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
    return game::PrisonLevelController::Instance()->GetLastRoom()->GetFighterData().power > sight.Player().Power();
}

bool CanBribe() {
    for (const auto& bribe : FindAll<game::BribeCurrencyButton>(engine::Inactive::Include)) {
        if (!bribe->IsDisabled() && bribe->multipleCurrencyButton->CanBuy()) return true;
    }
    return false;
}

}  // namespace

std::optional<Move> Gambling::Consider(const Sight& sight) {
    if (const auto roll = sight.Button("RollButton")) return Move{.tap = roll};
    if (const auto ad = sight.Button("RetryAd")) return Move{.tap = ad};
    if (const auto gems = sight.Button("RetryGems")) {
        // Without enough gems it makes no move, which leaves the screen to the other activities.
        if (gems->GetComponent<game::MultipleCurrencyButton>()->CanBuy()) return Move{.tap = gems};
        return std::nullopt;
    }

    const auto dice = sight.Button("DiceButton");
    const auto fight = sight.Button("FightButton");
    if (!dice || !fight) {
        _choiceUp = false;
        return std::nullopt;
    }
    // Counted once for each time the choice comes up.
    if (!std::exchange(_choiceUp, true)) ++_cellsMet;
    // The count has already been raised here, so the remainder is 1 at cells 1, 4 and 7. Cells
    // gambled on for the other reason count too.
    const bool gamble = (IsOutmatched(sight) && !CanBribe()) || _cellsMet % 3 == 1;
    return gamble ? std::optional(Move{.tap = dice}) : std::nullopt;
}

}  // namespace playtest
