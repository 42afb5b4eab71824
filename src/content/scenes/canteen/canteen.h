#pragma once

#include <string>
#include <vector>

#include "content/scenes/level.h"

namespace game {
class Building;
class CurrencySpawner;
class CustomerCheckout;
class CustomerDesk;
class CustomerDeskController;
class CustomerRoad;
class CustomerSeat;
class DirtyPlateStorage;
class FoodProducer;
class InputStorage;
class MapChangePoint;
class Onboarding;
class RoadManager;
class TrashStorage;
}  // namespace game

namespace content {

/// The canteen while it is being built: what the earlier steps have made, for the later ones to wire themselves to.
struct CanteenLevel : Level {
    /// Where the popups go.
    engine::Ref<engine::SceneObject> popups;
    engine::Ref<game::MapChangePoint> exit;
    /// What the camera leans towards.
    engine::Ref<engine::Transform> middle;
    /// The arrows and the camera shows.
    engine::Ref<game::Onboarding> onboarding;

    // The kitchen and the serving line. The counters stand in the order in which diners pass them.
    /// The two stations that the first visit teaches.
    engine::Ref<game::FoodProducer> soupProducer, hotDogProducer;
    engine::Ref<game::InputStorage> soupCounter, hotDogCounter;
    /// Every station, and every counter, in line order.
    std::vector<engine::Ref<game::FoodProducer>> producers;
    std::vector<engine::Ref<game::InputStorage>> counters;
    engine::Ref<game::RoadManager> roads;
    engine::Ref<game::CustomerRoad> line;
    engine::Ref<game::CustomerCheckout> checkout;

    // The dining hall.
    /// The first is open from the start.
    std::vector<engine::Ref<game::CustomerDesk>> desks;
    std::vector<engine::Ref<game::CustomerSeat>> seats;
    /// Where the diners of the first desk pay.
    engine::Ref<game::CurrencySpawner> payPile;
    /// The plate cleaner's inputs.
    std::vector<engine::Ref<game::DirtyPlateStorage>> plateStorages;
    engine::Ref<game::TrashStorage> trashBin;

    /// Everything that is for sale: the stations, then the desks.
    std::vector<engine::Ref<game::Building>> buildings;
};

void FurnishCanteen(Level& level);

/// A point that moves as the camera's, which looks at it, would while it follows `subject`, from `from` at first.
engine::Ref<engine::Transform> AddCameraFocus(CanteenLevel& canteen, std::string name,
                                              engine::Ref<engine::Transform> subject, engine::Vector3 from);

// The stages of the work, each in a file of its own.
void AddCanteenHall(CanteenLevel& canteen);
void AddCanteenKitchen(CanteenLevel& canteen);
void AddCanteenDining(CanteenLevel& canteen);
/// The gang's spawner, its slots and the points that the members follow.
void AddCanteenGang(CanteenLevel& canteen);
/// The canteen's tutorial. Everything that it points at is in place by then.
void AddCanteenGuidance(CanteenLevel& canteen);

}  // namespace content
