#pragma once

#include <vector>

#include "content/scenes/level.h"

namespace game {
class BuildingItem;
class Converter;
class InputStorage;
class MapChangePoint;
class OutputStorage;
}  // namespace game

namespace content {

/// The laundry while it is being built: what the earlier steps have made, for the later ones to wire themselves to.
struct LaundryLevel : Level {
    /// Where the popups go.
    engine::Ref<engine::SceneObject> popups;
    engine::Ref<game::MapChangePoint> exit;

    /// The first of each list is there from the start.
    std::vector<engine::Ref<game::OutputStorage>> dirtyPiles;
    std::vector<engine::Ref<game::Converter>> washers, ironers;

    engine::Ref<game::InputStorage> washCounter, ironCounter;
};

void FurnishLaundry(Level& level);

/// The definitions of everything that the laundry sells.
std::vector<engine::Ref<game::BuildingItem>> LaundryItems();

// The stages of the work, each in a file of its own.
void AddLaundryHall(LaundryLevel& laundry);
void AddLaundryMachines(LaundryLevel& laundry);
void AddLaundryCounters(LaundryLevel& laundry);
void AddLaundryGuidance(LaundryLevel& laundry);
void AddLaundryGang(LaundryLevel& laundry);
/// The reward's hired hand: where he walks in from, and how he is put to work.
void AddLaundryRewardWorker(LaundryLevel& laundry);

}  // namespace content
