#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "content/scenes/level.h"
#include "engine/render/mesh.h"

namespace engine {
class Template;
}

namespace game {
class Building;
class CurrencySpawner;
class CustomerPath;
class CustomerPathHandler;
class MapChangePoint;
class OutputStorage;
class TimerElement;
class TrashStorage;
struct CustomerPathAction;
}  // namespace game

/// What the rooms in the hall of stand_hall_plan.h share: those who wait in it for a place to be given, the stands
/// against its right wall that hand out what they ask for, the bin, the money pile and the way out.
namespace content {

/// Such a room while it is being built.
struct StandHallLevel : Level {
    engine::Ref<game::MapChangePoint> exit;
    /// In the order of stand_hall_plan::kSources.
    std::vector<engine::Ref<game::OutputStorage>> sources;
    engine::Ref<game::TrashStorage> trashBin;
    engine::Ref<game::CurrencySpawner> moneyPile;
    /// What is for sale.
    std::vector<engine::Ref<game::Building>> buildings;
};

/// The whole hall is seen at once, from the back row to those who wait, between the bars at the top of the screen and
/// the banner at its foot: the camera stays over it wherever the player goes. Taller screens see as much across as the
/// usual one, and more of the floor before and behind.
void AddStandHallCamera(Level& level);

/// A stand against the right wall, with the counter that it hands out from.
struct SupplyStand {
    const char* name;
    const char* currency;
    engine::MeshPtr (*counter)();
    /// Of the counter, which nobody walks through.
    engine::Vector3 size;
    /// Where what it hands out lies: how high, and how far in from the counter's middle towards its user.
    float pileHeight, pileInset;
    /// Of the icon over it, which tells those across the hall what it hands out.
    float signHeight;
};

/// The stands at their places of stand_hall_plan::kSources, under `root`, each handing out one at a time, so that a
/// passing hand takes one and a lingering one takes more. Their storages have the id `id`.
void AddSupplyStands(StandHallLevel& level, engine::SceneObject& root, std::span<const SupplyStand> stands,
                     const std::string& id);

/// A timer under `object` that its user starts.
engine::Ref<game::TimerElement> AddDisabledTimer(engine::SceneObject& object, std::string name);

/// The places where `waiting` wait, under `object`: those in `places`, named `placeName` and a number and turned by
/// `placeYaw`, with the door they come by at `spawn`.
game::CustomerPath& AddWaitingPath(engine::SceneObject& object, engine::Template& waiting, engine::Vector3 spawn,
                                   float spawnYaw, const game::CustomerPathAction& action,
                                   const std::vector<engine::Vector3>& places, std::string_view placeName,
                                   float placeYaw);

/// The desk that takes whoever is next from `line`, before them any who wait in `ahead`.
game::CustomerPathHandler& AddWaitingDesk(engine::SceneObject& desk, game::CustomerPath& line,
                                          game::CustomerPath& ahead);

}  // namespace content
