#include "coaching.h"

#include <map>

#include "content/economy/currencies.h"
#include "content/scenes/gym/gym_plan.h"
#include "idle/buildings/building.h"
#include "idle/economy/idle_inventory.h"
#include "idle/economy/resource_item.h"
#include "idle/stacks/idle_stack.h"
#include "idle/storages/output_storage.h"
#include "idle/zones/drop_zone.h"
#include "prison/money/currency_spawner.h"
#include "prison/player/player_brain.h"
#include "quests/core/quest_type.h"
#include "quests/gym/gym_work_item.h"
#include "sight.h"

namespace playtest {
namespace {

namespace currencies = content::currencies;
namespace plan = content::gym_plan;
using engine::Ref;
using engine::Vector3;
using game::Currency;
using game::GymWorkItem;
using game::Storage;
/// How many of each kind.
using Counts = std::map<const Currency*, int>;

bool IsFull(const game::IdleStack& arms) { return arms.CurrentStackState() == game::StackStates::Full; }

std::vector<Ref<GymWorkItem>> Machines() {
    std::vector<Ref<GymWorkItem>> machines;
    for (const auto& machine : engine::FindComponents<GymWorkItem>()) {
        if (machine->IsActive()) machines.push_back(machine);
    }
    return machines;
}

/// What a trainee still waits for, less what is on its way to him.
int StillWanted(const Storage& storage) {
    return std::max(0, storage.Capacity() - storage.itemCount - storage.InAirItemCount());
}

const Currency* KindOf(const GymWorkItem& machine) { return machine.storage->currencies.front().Get(); }

Counts Wanted(const std::vector<Ref<GymWorkItem>>& machines) {
    Counts wanted;
    for (const auto& machine : machines) {
        if (const int count = StillWanted(*machine->storage)) wanted[KindOf(*machine)] += count;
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

/// The nearest machine that wants something that the player holds.
Ref<Storage> MachineToServe(const std::vector<Ref<GymWorkItem>>& machines, const Counts& carried, const Sight& sight) {
    Ref<Storage> choice;
    float nearest = std::numeric_limits<float>::max();
    for (const auto& machine : machines) {
        const auto held = carried.find(KindOf(*machine));
        if (held == carried.end() || held->second == 0 || StillWanted(*machine->storage) == 0) continue;
        const float distance = engine::SqrDistance(machine->storage->GetTransform().Position(), sight.Position());
        if (distance < nearest) {
            nearest = distance;
            choice = machine->storage;
        }
    }
    return choice;
}

Ref<Storage> StandOf(const Currency& currency) {
    for (const auto& stand : engine::FindComponents<game::OutputStorage>()) {
        if (stand->currencies.size() == 1 && stand->currencies.front().Get() == &currency) return stand;
    }
    return {};
}

/// The nearest stand of a kind that the machines want more of than the player holds.
Ref<Storage> StandToVisit(const Counts& wanted, const Counts& carried, const Sight& sight) {
    Ref<Storage> choice;
    float nearest = std::numeric_limits<float>::max();
    for (const auto& [currency, count] : wanted) {
        const auto held = carried.find(currency);
        if (held != carried.end() && held->second >= count) continue;
        const Ref<Storage> stand = StandOf(*currency);
        if (!stand) continue;
        const float distance = engine::SqrDistance(stand->GetTransform().Position(), sight.Position());
        if (distance < nearest) {
            nearest = distance;
            choice = stand;
        }
    }
    return choice;
}

bool IsStillWanted(const Ref<Storage>& stand, const Counts& wanted, const Counts& carried) {
    const Currency* currency = stand->currencies.front().Get();
    const auto asked = wanted.find(currency);
    const auto held = carried.find(currency);
    return asked != wanted.end() && asked->second > (held == carried.end() ? 0 : held->second);
}

std::optional<Vector3> AffordableMachine() {
    const int money = game::IdleInventory::GetCurrencyAmountBy(currencies::Get(currencies::kMoney));
    for (const auto& building : engine::FindComponents<game::Building>()) {
        if (!building->GetComponentInChildren<GymWorkItem>(engine::Inactive::Include)) continue;
        if (building->isAvailable && !building->isUnlocked && building->GetRemainingAmount() <= money)
            return building->dropZone->GetTransform().Position();
    }
    return std::nullopt;
}

}  // namespace

std::optional<Move> Coaching::Consider(const Sight& sight) {
    if (!sight.Has("level_gym")) return std::nullopt;
    const auto money = sight.Nearest(&game::CurrencySpawner::WillHaveCurrency);
    if (sight.Quest() != game::QuestType::Gym) return _walker.To(money.value_or(plan::kExit), sight);

    const game::IdleStack& arms = *sight.Player().stacker;
    const std::vector<Ref<GymWorkItem>> machines = Machines();
    const Counts wanted = Wanted(machines);
    const Counts carried = Carried(arms);

    // What is in hand goes to whoever asked for it: the trainees wait on their machines.
    if (const Ref<Storage> needs = MachineToServe(machines, carried, sight)) {
        _stand = {};
        return _walker.To(needs->GetTransform().Position(), sight);
    }
    // Hands full of what nobody wants make room at the bin. Going there for less would pass the water on the way,
    // and take some more.
    if (IsFull(arms) && !wanted.empty()) return _walker.To(plan::kBin, sight);
    if (!IsFull(arms)) {
        if (!_stand || !IsStillWanted(_stand, wanted, carried)) _stand = StandToVisit(wanted, carried, sight);
        if (_stand) return Move{.place = _stand->GetTransform().Position()};
    }
    if (money) return _walker.To(*money, sight);
    if (const auto purchase = AffordableMachine()) return _walker.To(*purchase, sight);
    return Move{};
}

}  // namespace playtest
