#include "catering.h"

#include "content/economy/currencies.h"
#include "content/scenes/canteen/canteen_plan.h"
#include "idle/economy/idle_inventory.h"
#include "idle/requests/customer_request.h"
#include "idle/stacks/idle_stack.h"
#include "idle/storages/input_storage.h"
#include "idle/storages/output_storage.h"
#include "idle/zones/drop_zone.h"
#include "prison/money/currency_spawner.h"
#include "prison/player/player_brain.h"
#include "quests/canteen/customer_desk.h"
#include "quests/canteen/customer_desk_controller.h"
#include "quests/canteen/customer_seat.h"
#include "quests/canteen/food_producer.h"
#include "quests/canteen/food_station.h"
#include "quests/cleaning/dirty_table_area.h"
#include "quests/core/quest_type.h"
#include "sight.h"

namespace playtest {
namespace {

namespace currencies = content::currencies;
using engine::Ref;
using engine::Vector3;
using game::Storage;

bool IsEmpty(const game::IdleStack& arms) { return arms.CurrentStackState() == game::StackStates::Empty; }
bool IsFull(const game::IdleStack& arms) { return arms.CurrentStackState() == game::StackStates::Full; }

/// The counters of the foods that diners order, in the order of the line.
std::vector<Ref<Storage>> Counters() {
    std::vector<Ref<Storage>> counters;
    if (const auto checkout = engine::FindComponent<game::CustomerCheckout>()) {
        for (const auto& pair : checkout->pairs) counters.push_back(pair.storagePair.storage);
    }
    return counters;
}

/// A seat whose diner has gone and left a plate or a dirty table.
Ref<game::CustomerSeat> SeatToClear() {
    if (!game::CustomerDeskController::HasInstance()) return {};
    for (const auto& seat : game::CustomerDeskController::Instance()->Seats()) {
        if (seat->IsOccupied()) continue;
        if (seat->HasTrash() || seat->dirtyTableArea->State() != game::TableDirtState::Cleaned) return seat;
    }
    return {};
}

/// The station of the first counter that is running low, if it has something to take.
Ref<Storage> StationToTakeFrom(const game::IdleStack& arms) {
    if (IsFull(arms)) return {};
    for (const auto& counter : Counters()) {
        if (counter->itemCount + counter->InAirItemCount() > counter->Capacity() / 2) continue;
        for (const auto& station : engine::FindComponents<game::FoodStation>()) {
            Storage& cooked = *station->producer->outputStorage;
            if (station->isUnlocked && cooked.HasItem() && counter->HasCurrency(cooked.currencies.front()))
                return cooked;
        }
    }
    return {};
}

Ref<Storage> CounterToFill(const game::IdleStack& arms) {
    for (const auto& counter : Counters()) {
        if (!counter->IsFull() && counter->HasCurrency(arms.ownedCurrencies)) return counter;
    }
    return {};
}

std::optional<Vector3> Affordable() {
    const int money = game::IdleInventory::GetCurrencyAmountBy(currencies::Get(currencies::kMoney));
    for (const auto& building : engine::FindComponents<game::Building>()) {
        const bool isCanteens = building.As<game::FoodStation>() || building.As<game::CustomerDesk>();
        if (isCanteens && building->isAvailable && !building->isUnlocked && building->GetRemainingAmount() <= money)
            return building->dropZone->GetTransform().Position();
    }
    return std::nullopt;
}

}  // namespace

std::optional<Move> Catering::Consider(const Sight& sight) {
    if (!sight.Has("level_food")) return std::nullopt;
    const game::PlayerBrain& player = sight.Player();
    const game::IdleStack& arms = *player.stacker;
    const game::IdleStack& plates = *player.trashStacker;
    // With the work done, what lies on the piles is collected on the way out, and nothing more is done.
    if (sight.Quest() != game::QuestType::Food) {
        const auto money = sight.Nearest(&game::CurrencySpawner::WillHaveCurrency);
        return _walker.To(money.value_or(content::canteen_plan::kExit), sight);
    }

    // Plates go to the cleaner, and food that no counter wants goes to the bin.
    if (!IsEmpty(plates)) {
        const Ref<Storage> cleaner = engine::FindComponent<game::DirtyPlateStorage>();
        return Move{.place = cleaner && !cleaner->IsFull() ? cleaner->GetTransform().Position()
                                                           : content::canteen_plan::kTrashBin};
    }
    if (!IsEmpty(arms)) {
        if (_pile && dynamic_cast<game::OutputStorage*>(_pile.Get()) && _pile->HasItem() && !IsFull(arms))
            return Move{.place = _pile->GetTransform().Position()};
        _pile = CounterToFill(arms);
        return Move{.place = _pile ? _pile->GetTransform().Position() : content::canteen_plan::kTrashBin};
    }

    // A place is cleared where one stands behind the diner's back, and wiped by standing on.
    if (const auto seat = SeatToClear()) {
        const Vector3 place = seat->trashOutputStorage->GetTransform().Position();
        if (engine::Distance(sight.Position(), place) < 0.3f) return Move{};
        return _walker.To(place, sight);
    }
    if (const auto money = sight.Nearest(&game::CurrencySpawner::WillHaveCurrency)) return _walker.To(*money, sight);
    if (const auto purchase = Affordable()) return _walker.To(*purchase, sight);
    if ((_pile = StationToTakeFrom(arms))) return Move{.place = _pile->GetTransform().Position()};
    return Move{};
}

}  // namespace playtest
