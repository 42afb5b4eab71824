#include "nursing.h"

#include <map>

#include "content/economy/currencies.h"
#include "content/scenes/infirmary/infirmary_plan.h"
#include "idle/buildings/building.h"
#include "idle/economy/idle_inventory.h"
#include "idle/economy/resource_item.h"
#include "idle/stacks/idle_stack.h"
#include "idle/storages/input_storage.h"
#include "idle/storages/output_storage.h"
#include "idle/zones/drop_zone.h"
#include "prison/money/currency_spawner.h"
#include "prison/player/player_brain.h"
#include "quests/cleaning/cleaner_state_controller.h"
#include "quests/cleaning/dirty_table_area.h"
#include "quests/core/quest_type.h"
#include "quests/infirmary/infirmary_bed.h"
#include "sight.h"

namespace playtest {
namespace {

namespace currencies = content::currencies;
namespace plan = content::infirmary_plan;
using engine::Ref;
using engine::Vector3;
using game::Currency;
using game::InfirmaryBed;
using game::InputStorage;
using game::Storage;
/// How many of each kind.
using Counts = std::map<const Currency*, int>;

bool IsFull(const game::IdleStack& arms) { return arms.CurrentStackState() == game::StackStates::Full; }

std::vector<Ref<InfirmaryBed>> Beds() {
    std::vector<Ref<InfirmaryBed>> beds;
    for (const auto& bed : engine::FindComponents<InfirmaryBed>()) {
        if (bed->GetObject().ActiveInHierarchy()) beds.push_back(bed);
    }
    return beds;
}

/// What a bed's patient still waits for, less what is on its way to the bed.
int StillWanted(const Storage& storage) {
    return std::max(0, storage.Capacity() - storage.itemCount - storage.InAirItemCount());
}

Counts Wanted(const std::vector<Ref<InfirmaryBed>>& beds) {
    Counts wanted;
    for (const auto& bed : beds) {
        if (!bed->HasRequest()) continue;
        for (const auto& storage : bed->inputStorages) {
            if (const int count = StillWanted(*storage)) wanted[storage->currencies.front().Get()] += count;
        }
    }
    return wanted;
}

Counts Carried(const game::IdleStack& arms) {
    Counts carried;
    for (const auto& item : arms.allResItems) {
        if (item) ++carried[item->currency.Get()];
    }
    return carried;
}

/// The nearest bed that wants something that the player holds.
Ref<Storage> BedToServe(const std::vector<Ref<InfirmaryBed>>& beds, const Counts& carried, const Sight& sight) {
    Ref<Storage> choice;
    float nearest = std::numeric_limits<float>::max();
    for (const auto& bed : beds) {
        if (!bed->HasRequest()) continue;
        for (const auto& storage : bed->inputStorages) {
            const auto held = carried.find(storage->currencies.front().Get());
            if (held == carried.end() || held->second == 0 || StillWanted(*storage) == 0) continue;
            const float distance = engine::SqrDistance(storage->GetTransform().Position(), sight.Position());
            if (distance < nearest) {
                nearest = distance;
                choice = storage;
            }
        }
    }
    return choice;
}

Ref<Storage> ShelfOf(const Currency& currency) {
    for (const auto& shelf : engine::FindComponents<game::OutputStorage>()) {
        if (shelf->currencies.size() == 1 && shelf->currencies.front().Get() == &currency) return shelf;
    }
    return {};
}

/// The nearest shelf of a kind that the beds want more of than the player holds.
Ref<Storage> ShelfToVisit(const Counts& wanted, const Counts& carried, const Sight& sight) {
    Ref<Storage> choice;
    float nearest = std::numeric_limits<float>::max();
    for (const auto& [currency, count] : wanted) {
        const auto held = carried.find(currency);
        if (held != carried.end() && held->second >= count) continue;
        const Ref<Storage> shelf = ShelfOf(*currency);
        if (!shelf) continue;
        const float distance = engine::SqrDistance(shelf->GetTransform().Position(), sight.Position());
        if (distance < nearest) {
            nearest = distance;
            choice = shelf;
        }
    }
    return choice;
}

bool IsStillWanted(const Ref<Storage>& shelf, const Counts& wanted, const Counts& carried) {
    const Currency* currency = shelf->currencies.front().Get();
    const auto asked = wanted.find(currency);
    const auto held = carried.find(currency);
    return asked != wanted.end() && asked->second > (held == carried.end() ? 0 : held->second);
}

/// A bed that nobody lies on until it has been wiped.
Ref<game::DirtyTableArea> BedToWipe(const std::vector<Ref<InfirmaryBed>>& beds) {
    for (const auto& bed : beds) {
        if (bed->dirtyArea->State() != game::TableDirtState::Cleaned && !bed->HasCustomer()) return bed->dirtyArea;
    }
    return {};
}

std::optional<Vector3> AffordableBed() {
    const int money = game::IdleInventory::GetCurrencyAmountBy(currencies::Get(currencies::kMoney));
    for (const auto& building : engine::FindComponents<game::Building>()) {
        if (!building->GetComponentInChildren<InfirmaryBed>(engine::Inactive::Include)) continue;
        if (building->isAvailable && !building->isUnlocked && building->GetRemainingAmount() <= money)
            return building->dropZone->GetTransform().Position();
    }
    return std::nullopt;
}

}  // namespace

std::optional<Move> Nursing::Consider(const Sight& sight) {
    if (!sight.Has("level_infirmary")) return std::nullopt;
    const auto money = sight.Nearest(&game::CurrencySpawner::WillHaveCurrency);
    if (sight.Quest() != game::QuestType::Infirmary) return _walker.To(money.value_or(plan::kExit), sight);

    const game::IdleStack& arms = *sight.Player().stacker;
    const std::vector<Ref<InfirmaryBed>> beds = Beds();
    const Counts wanted = Wanted(beds);
    const Counts carried = Carried(arms);

    // What is in hand goes to whoever asked for it first: the patients wait on the beds.
    if (const Ref<Storage> foot = BedToServe(beds, carried, sight)) {
        _shelf = {};
        return _walker.To(foot->GetTransform().Position(), sight);
    }
    // Hands full of what nobody wants are emptied at the bin, all of it: the shelf next to the bin gives to whoever
    // passes, so leaving at the first item thrown away would only fill them again on the way to the next shelf.
    if (IsFull(arms)) _emptying = true;
    if (arms.CurrentStackState() == game::StackStates::Empty || wanted.empty()) _emptying = false;
    if (_emptying) return _walker.To(plan::kBin, sight);
    if (const auto dirty = BedToWipe(beds)) {
        const Vector3 zone = dirty->cleanerStateController->GetTransform().Position();
        // The wiping stops as soon as one steps out.
        if (engine::Distance(sight.Position(), zone) < 0.25f) return Move{};
        return _walker.To(zone, sight);
    }
    if (!IsFull(arms)) {
        if (!_shelf || !IsStillWanted(_shelf, wanted, carried)) _shelf = ShelfToVisit(wanted, carried, sight);
        if (_shelf) return Move{.place = _shelf->GetTransform().Position()};
    }
    if (money) return _walker.To(*money, sight);
    if (const auto purchase = AffordableBed()) return _walker.To(*purchase, sight);
    return Move{};
}

}  // namespace playtest
