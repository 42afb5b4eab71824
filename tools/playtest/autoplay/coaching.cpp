#include "coaching.h"

#include "content/scenes/gym/gym_plan.h"
#include "fetching.h"
#include "idle/buildings/building.h"
#include "idle/stacks/idle_stack.h"
#include "idle/storages/storage.h"
#include "prison/money/currency_spawner.h"
#include "prison/player/player_brain.h"
#include "quests/core/quest_type.h"
#include "quests/gym/gym_work_item.h"
#include "sight.h"
#include "world_snapshot.h"

namespace playtest {
namespace {

using namespace fetching;
namespace plan = content::gym_plan;
using engine::Ref;
using game::GymWorkItem;
using game::Storage;

/// What the machines in use ask for: a machine asks for one kind.
std::vector<Ref<Storage>> Requests() {
    std::vector<Ref<Storage>> requests;
    for (const auto& machine : FindAll<GymWorkItem>()) {
        if (machine->IsActive()) requests.push_back(machine->storage);
    }
    return requests;
}

bool IsMachine(const game::Building& building) {
    return static_cast<bool>(building.GetComponentInChildren<GymWorkItem>(engine::Inactive::Include));
}

}  // namespace

std::optional<Move> Coaching::Consider(const Sight& sight) {
    if (!sight.Has("level_gym")) return std::nullopt;
    const auto money = sight.Nearest(&game::CurrencySpawner::WillHaveCurrency);
    if (sight.Quest() != game::QuestType::Gym) return _walker.To(money.value_or(plan::kExit), sight);

    const game::IdleStack& arms = *sight.Player().stacker;
    const std::vector<Ref<Storage>> requests = Requests();
    const Counts wanted = Wanted(requests);
    const Counts carried = Carried(arms);

    // What is in hand goes to whoever asked for it: the trainees wait on their machines.
    if (const Ref<Storage> needs = RequestToServe(requests, carried, sight)) {
        _stand = {};
        return _walker.To(needs->GetTransform().Position(), sight);
    }
    // Hands full of what nobody wants make room at the bin. Going there for less would pass the water on the way,
    // and take some more.
    if (IsFull(arms) && !wanted.empty()) return _walker.To(plan::kBin, sight);
    if (!IsFull(arms)) {
        if (!_stand || !IsStillWanted(*_stand, wanted, carried)) _stand = StandToVisit(wanted, carried, sight);
        if (_stand) return Move{.place = _stand->GetTransform().Position()};
    }
    if (money) return _walker.To(*money, sight);
    if (const auto purchase = AffordableBuilding(IsMachine)) return _walker.To(*purchase, sight);
    return Move{};
}

}  // namespace playtest
