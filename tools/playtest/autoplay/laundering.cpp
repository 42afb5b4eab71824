/*
 * Carries clothes from pile to pile while a washing or ironing quest runs, and otherwise sends the
 * player for money, a machine or the exit, in that order. LineOf lists the quest's piles from the
 * counter backwards, and Choose takes the first that is of use. Consider keeps that choice in
 * _pile across calls and builds a new line only when the pile stops being of use. If no pile is,
 * the player waits, or empties full arms at the bin.
 */
#include "laundering.h"

#include "content/economy/currencies.h"
#include "content/scenes/laundry/laundry_plan.h"
#include "engine/physics/collider.h"
#include "fetching.h"
#include "idle/buildings/converter.h"
#include "idle/economy/idle_inventory.h"
#include "idle/economy/resource_item.h"
#include "idle/stacks/idle_stack.h"
#include "idle/storages/input_storage.h"
#include "idle/storages/output_storage.h"
#include "idle/zones/drop_zone.h"
#include "prison/money/currency_spawner.h"
#include "prison/player/player_brain.h"
#include "quests/core/quest_type.h"
#include "quests/laundry/laundry_customer_road.h"
#include "sight.h"
#include "world_snapshot.h"

namespace playtest {
namespace {

namespace currencies = content::currencies;
using engine::Ref;
using engine::Vector3;
using fetching::IsFull;
using game::QuestType;
using game::Storage;
using Piles = std::vector<Ref<Storage>>;

/// The piles that matter to a quest, from its counter back to the dirty clothes.
struct Line {
    Piles inputs;
    Piles outputs;
};

Line LineOf(QuestType quest) {
    Line line;
    for (const auto& road : FindAll<game::LaundryCustomerRoad>()) {
        if (road->type == quest) line.inputs.emplace_back(road->inputStorage);
    }
    const auto addMachinesFor = [&line](const char* goods) {
        for (const auto& machine : FindAll<game::Converter>()) {
            if (!machine->isUnlocked || !machine->inputStorage->HasCurrency(currencies::Get(goods))) continue;
            line.inputs.emplace_back(machine->inputStorage);
            line.outputs.emplace_back(machine->outputStorage);
        }
    };
    // The order of these calls matters, as Choose goes by list order: ironing machines come before
    // washing ones. A washing quest leaves them out.
    if (quest == QuestType::IronClothes) addMachinesFor(currencies::kCleanClothes);
    addMachinesFor(currencies::kDirtyClothes);
    for (const auto& pile : FindAll<game::OutputStorage>()) {
        if (pile->HasCurrency(currencies::Get(currencies::kDirtyClothes))) line.outputs.emplace_back(pile);
    }
    return line;
}

bool IsOfUse(const Storage& pile, const game::IdleStack& arms) {
    // An output pile is for taking from, so it needs an item and arms with room. Any other is for
    // giving to, so it needs room itself and must take what is carried.
    if (dynamic_cast<const game::OutputStorage*>(&pile)) return pile.HasItem() && !IsFull(arms);
    return !pile.IsFull() && pile.HasCurrency(arms.ownedCurrencies);
}

Ref<Storage> Choose(const Line& line, const game::IdleStack& arms) {
    // All inputs are tried before any output, so the player hands over what he carries before he
    // picks up more.
    for (const Piles* piles : {&line.inputs, &line.outputs}) {
        for (const auto& pile : *piles) {
            if (IsOfUse(*pile, arms)) return pile;
        }
    }
    return {};
}

/// With full arms that no pile wants now: is there one that will?
bool IsWorthWaiting(const Line& line, const game::IdleStack& arms) {
    return std::ranges::any_of(line.inputs, [&](const Ref<Storage>& pile) {
        // A pile outside a machine counts whenever it takes the goods. One that belongs to a
        // machine counts only while the machine works, as an idle one gives no hope of room.
        const auto machine = pile->GetComponentInParent<game::Converter>();
        return pile->HasCurrency(arms.ownedCurrencies) && (!machine || machine->IsWorking());
    });
}

std::optional<Vector3> AffordableMachine() {
    const int money = game::IdleInventory::GetCurrencyAmountBy(currencies::Get(currencies::kMoney));
    for (const auto& machine : FindAll<game::Converter>()) {
        // A price equal to the money will do. An unlocked machine is passed over, so a later call
        // can find the next.
        if (machine->isAvailable && !machine->isUnlocked && machine->GetRemainingAmount() <= money)
            return machine->dropZone->GetTransform().Position();
    }
    return std::nullopt;
}

Vector3 WayOut(const Sight& sight) {
    if (const auto money = sight.Nearest(&game::CurrencySpawner::WillHaveCurrency)) return *money;
    return AffordableMachine().value_or(content::laundry_plan::kExit);
}

}  // namespace

std::optional<Move> Laundering::Consider(const Sight& sight) {
    if (!sight.Has("level_laundry")) return std::nullopt;
    const QuestType quest = sight.Quest();
    if (quest != QuestType::WashClothes && quest != QuestType::IronClothes) return _walker.To(WayOut(sight), sight);

    const game::IdleStack& arms = *sight.Player().stacker;
    if (!_pile || !IsOfUse(*_pile, arms)) {
        const Line line = LineOf(quest);
        _pile = Choose(line, arms);
        // Arms with room left are never sent to the bin, since they can still be filled once an
        // output has goods.
        if (!_pile && IsFull(arms) && !IsWorthWaiting(line, arms)) return Move{.place = content::laundry_plan::kBin};
    }
    return _pile ? Move{.place = _pile->GetTransform().Position()} : Move{};
}

}  // namespace playtest
