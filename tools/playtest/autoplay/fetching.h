#pragma once

#include <functional>
#include <map>
#include <optional>
#include <vector>

#include "engine/core/ref.h"
#include "engine/math/math.h"

namespace game {
class Building;
class Currency;
class IdleStack;
class Storage;
}  // namespace game

namespace playtest {

class Sight;

/// For rooms where whoever waits asks for things that the player fetches from stands that hand them out one at a time:
/// what is asked for, what is held, and where to go with it or for it.
namespace fetching {

/// How many of each kind.
using Counts = std::map<const game::Currency*, int>;

bool IsFull(const game::IdleStack& arms);
/// What a storage still waits for, less what is on its way to it.
int StillWanted(const game::Storage& storage);
/// The first of what a storage takes.
const game::Currency* KindOf(const game::Storage& storage);
/// What all of `requests` still wait for, by kind.
Counts Wanted(const std::vector<engine::Ref<game::Storage>>& requests);
Counts Carried(const game::IdleStack& arms);

/// The nearest of `requests` that still waits for something that the player holds.
engine::Ref<game::Storage> RequestToServe(const std::vector<engine::Ref<game::Storage>>& requests,
                                          const Counts& carried, const Sight& sight);
/// The nearest stand of a kind that is wanted more than the player holds.
engine::Ref<game::Storage> StandToVisit(const Counts& wanted, const Counts& carried, const Sight& sight);
/// Whether what `stand` hands out is wanted more than the player holds.
bool IsStillWanted(const game::Storage& stand, const Counts& wanted, const Counts& carried);

/// The pay zone of a building for sale that the player can pay for, among those for which `isOfRoom` holds.
std::optional<engine::Vector3> AffordableBuilding(const std::function<bool(const game::Building&)>& isOfRoom);

}  // namespace fetching
}  // namespace playtest
