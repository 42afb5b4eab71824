#pragma once

#include <string_view>
#include <vector>

#include "engine/world/scene_object.h"

namespace game {
class Building;
class BuildingItem;
class BuildingManager;
class Converter;
class Producer;
class WorkerConverter;
}  // namespace game

// What the player buys in a work room. Each function furnishes an object that is still being built: the machine stands
// on its origin, and its zones lie before it, about 1.6 along +Z, which is towards the level's camera.
//
//     auto& washer = AddWasher(room.AddChild("Washer2", {4, 0, -3}), {.item = MachineItem("washer_2", 120)});
//     first.nextBuildings = {washer};
namespace content {

struct BuildingSpec {
    /// One for each placed building, and listed in definitions::Buildings.
    engine::Ref<game::BuildingItem> item;
    // For a new player.
    bool isAvailable = false;
    bool isUnlocked = false;
};

/// The definition of this id, priced in money. The first call makes it.
game::BuildingItem& MachineItem(std::string_view id, int price);
/// The same for a laundry chute, which yields one heap of dirty clothes in each period.
game::BuildingItem& ChuteItem(std::string_view id, int price, float period = 1.5f, int capacity = 6);

/// Gives a building its opener, its "PayZone", and a solid block of this size that lies under a cover until it is
/// bought.
void FurnishBuilding(game::Building& building, const BuildingSpec& spec, std::string_view icon, engine::Vector3 size);
/// A child that appears when the building is bought.
engine::SceneObject& AddOpenPart(game::Building& building, std::string name, engine::Vector3 position = engine::kZero,
                                 float yaw = 0);

/// Its "Output" is before it.
game::Producer& AddLaundryChute(engine::SceneObject& object, const BuildingSpec& spec);
/// Dirty clothes to clean. Its "Input" is before it and its "Output" 1.9 along -X.
game::Converter& AddWasher(engine::SceneObject& object, const BuildingSpec& spec, int load = 4, float seconds = 3);
/// Clean clothes to ironed. Its "Input" is 1.7 along +X and its "Output" as far along -X.
game::WorkerConverter& AddIroningTable(engine::SceneObject& object, const BuildingSpec& spec, int load = 6,
                                       float secondsEach = 1.5f);

/// Raises the flag "all_buildings_unlocked" once these are.
game::BuildingManager& AddBuildingManager(engine::SceneObject& root,
                                          std::vector<engine::Ref<game::Building>> buildings);

}  // namespace content
