/*
 * Works out what a room's requests still lack and where the player should go next. Wanted and
 * Carried boil storages and arms down to counts keyed by currency address; RequestToServe and
 * StandToVisit compare the two and pick the nearest match, or an empty reference if there is none.
 * No state is kept here, so the counts are true only for the moment they are taken.
 */
#include "fetching.h"

#include <limits>

#include "content/economy/currencies.h"
#include "idle/buildings/building.h"
#include "idle/economy/idle_inventory.h"
#include "idle/economy/resource_item.h"
#include "idle/stacks/idle_stack.h"
#include "idle/storages/output_storage.h"
#include "idle/zones/drop_zone.h"
#include "sight.h"
#include "world_snapshot.h"

namespace playtest::fetching {
namespace {

using engine::Ref;
using game::Currency;
using game::Storage;

Ref<Storage> StandOf(const Currency& currency) {
    for (const auto& stand : FindAll<game::OutputStorage>()) {
        // Only a stand with a single currency counts, so that there is no doubt what it hands out.
        // The match is by address.
        if (stand->currencies.size() == 1 && stand->currencies.front().Get() == &currency) return stand;
    }
    return {};
}

int HeldOf(const Counts& carried, const Currency* currency) {
    const auto held = carried.find(currency);
    return held == carried.end() ? 0 : held->second;
}

}  // namespace

bool IsFull(const game::IdleStack& arms) { return arms.CurrentStackState() == game::StackStates::Full; }

int StillWanted(const Storage& storage) {
    // With room for 3, one item there and one in the air, 1 is left. The floor of 0 covers a
    // storage with more coming than it can hold.
    return std::max(0, storage.Capacity() - storage.itemCount - storage.InAirItemCount());
}

// The storage must list at least one currency, as front() is undefined on an empty list.
const Currency* KindOf(const Storage& storage) { return storage.currencies.front().Get(); }

Counts Wanted(const std::vector<Ref<Storage>>& requests) {
    Counts wanted;
    for (const auto& storage : requests) {
        // A kind with nothing left to bring gets no entry, so an empty map means that nothing is
        // wanted.
        if (const int count = StillWanted(*storage)) wanted[KindOf(*storage)] += count;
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

Ref<Storage> RequestToServe(const std::vector<Ref<Storage>>& requests, const Counts& carried, const Sight& sight) {
    Ref<Storage> choice;
    float nearest = std::numeric_limits<float>::max();
    for (const auto& storage : requests) {
        if (HeldOf(carried, KindOf(*storage)) == 0 || StillWanted(*storage) == 0) continue;
        const float distance = engine::SqrDistance(storage->GetTransform().Position(), sight.Position());
        if (distance < nearest) {
            nearest = distance;
            choice = storage;
        }
    }
    return choice;
}

Ref<Storage> StandToVisit(const Counts& wanted, const Counts& carried, const Sight& sight) {
    Ref<Storage> choice;
    float nearest = std::numeric_limits<float>::max();
    for (const auto& [currency, count] : wanted) {
        // With two asked for and one held, the stand is still worth a visit; with two held, the
        // kind is skipped.
        if (HeldOf(carried, currency) >= count) continue;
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

bool IsStillWanted(const Storage& stand, const Counts& wanted, const Counts& carried) {
    const Currency* currency = KindOf(stand);
    const auto asked = wanted.find(currency);
    return asked != wanted.end() && asked->second > HeldOf(carried, currency);
}

std::optional<engine::Vector3> AffordableBuilding(const std::function<bool(const game::Building&)>& isOfRoom) {
    const int money = game::IdleInventory::GetCurrencyAmountBy(content::currencies::Get(content::currencies::kMoney));
    for (const auto& building : FindAll<game::Building>()) {
        if (!isOfRoom(*building)) continue;
        // The first match wins, near or far, and a price equal to the money will do.
        if (building->isAvailable && !building->isUnlocked && building->GetRemainingAmount() <= money)
            return building->dropZone->GetTransform().Position();
    }
    return std::nullopt;
}

}  // namespace playtest::fetching
