#include "nursing.h"

#include "content/economy/currencies.h"
#include "content/scenes/infirmary/infirmary_plan.h"
#include "fetching.h"
#include "idle/buildings/building.h"
#include "idle/stacks/idle_stack.h"
#include "idle/storages/input_storage.h"
#include "prison/money/currency_spawner.h"
#include "prison/player/player_brain.h"
#include "quests/cleaning/cleaner_state_controller.h"
#include "quests/cleaning/dirty_table_area.h"
#include "quests/core/quest_type.h"
#include "quests/infirmary/infirmary_bed.h"
#include "sight.h"
#include "world_snapshot.h"

namespace playtest {
namespace {

using namespace fetching;
namespace plan = content::infirmary_plan;
using engine::Ref;
using engine::Vector3;
using game::InfirmaryBed;
using game::Storage;

std::vector<Ref<InfirmaryBed>> Beds() {
    std::vector<Ref<InfirmaryBed>> beds;
    for (const auto& bed : FindAll<InfirmaryBed>()) {
        if (bed->GetObject().ActiveInHierarchy()) beds.push_back(bed);
    }
    return beds;
}

/// The feet of the beds whose patients ask for something, one for each kind.
std::vector<Ref<Storage>> Requests(const std::vector<Ref<InfirmaryBed>>& beds) {
    std::vector<Ref<Storage>> requests;
    for (const auto& bed : beds) {
        if (bed->HasRequest()) requests.insert(requests.end(), bed->inputStorages.begin(), bed->inputStorages.end());
    }
    return requests;
}

/// A bed that nobody lies on until it has been wiped.
Ref<game::DirtyTableArea> BedToWipe(const std::vector<Ref<InfirmaryBed>>& beds) {
    for (const auto& bed : beds) {
        if (bed->dirtyArea->State() != game::TableDirtState::Cleaned && !bed->HasCustomer()) return bed->dirtyArea;
    }
    return {};
}

/// A bed whose patient a potion would heal at once.
Ref<Storage> BedForPotion(const std::vector<Ref<InfirmaryBed>>& beds, const Counts& carried) {
    if (!carried.contains(&content::currencies::Get(content::currencies::kPotion))) return {};
    for (const auto& bed : beds) {
        if (bed->HasRequest() && bed->instantHealStorage && !bed->effectsContainer.LastActivity()) {
            return bed->instantHealStorage;
        }
    }
    return {};
}

bool IsBed(const game::Building& building) {
    return static_cast<bool>(building.GetComponentInChildren<InfirmaryBed>(engine::Inactive::Include));
}

}  // namespace

std::optional<Move> Nursing::Consider(const Sight& sight) {
    if (!sight.Has("level_infirmary")) return std::nullopt;
    const auto money = sight.Nearest(&game::CurrencySpawner::WillHaveCurrency);
    if (sight.Quest() != game::QuestType::Infirmary) return _walker.To(money.value_or(plan::kExit), sight);

    const game::IdleStack& arms = *sight.Player().stacker;
    const std::vector<Ref<InfirmaryBed>> beds = Beds();
    const std::vector<Ref<Storage>> requests = Requests(beds);
    const Counts wanted = Wanted(requests);
    const Counts carried = Carried(arms);

    // A potion from a reward crate heals a patient at once.
    if (const Ref<Storage> foot = BedForPotion(beds, carried))
        return _walker.To(foot->GetTransform().Position(), sight);
    // What is in hand goes to whoever asked for it first: the patients wait on the beds.
    if (const Ref<Storage> foot = RequestToServe(requests, carried, sight)) {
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
        if (!_shelf || !IsStillWanted(*_shelf, wanted, carried)) _shelf = StandToVisit(wanted, carried, sight);
        if (_shelf) return Move{.place = _shelf->GetTransform().Position()};
    }
    if (money) return _walker.To(*money, sight);
    if (const auto purchase = AffordableBuilding(IsBed)) return _walker.To(*purchase, sight);
    return Move{};
}

}  // namespace playtest
