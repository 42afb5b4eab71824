#pragma once

#include <vector>

#include "content/scenes/stand_hall.h"

namespace game {
class BuildingItem;
class CustomerPath;
class GymCustomerDequeueHandler;
class GymWorkItem;
class IdleStack;
struct TransformIdFinder;
}  // namespace game

namespace content {

/// The gym while it is being built: what the earlier steps have made, for the later ones to wire themselves to.
/// Its stands hand out dumbbells, gloves and water, in that order.
struct GymLevel : StandHallLevel {
    engine::Ref<game::IdleStack> stack;

    /// In the order in which they are sold, which is the order in which trainees are given them.
    std::vector<engine::Ref<game::GymWorkItem>> machines;

    engine::Ref<game::CustomerPath> queue, priorityQueue;
    engine::Ref<game::GymCustomerDequeueHandler> dequeueHandler;
};

void FurnishGym(Level& level);
/// What trainees put on: dumbbells, gloves and a headband, for the settings' list of carried things.
void AddGymEquipmentTemplates(game::TransformIdFinder& finder);

/// The definitions of everything that the gym sells.
std::vector<engine::Ref<game::BuildingItem>> GymItems();

// The stages of the work, each in a file of its own.
void AddGymHall(GymLevel& gym);
/// The equipment stands and the money pile, and what trainees put on.
void AddGymEquipment(GymLevel& gym);
void AddGymMachines(GymLevel& gym);
/// The queue, its trainees and the hand-out of machines.
void AddGymTrainees(GymLevel& gym);
/// The quest and the tutorial.
void AddGymGuidance(GymLevel& gym);

}  // namespace content
