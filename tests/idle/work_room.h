/*
 * Builds a small laundry inside a level and keeps handles to its parts in one shared global, so
 * that a test can steer the player to them and read the counts. Furnish is the entry point: it
 * clears that global, lays the floor, then adds player, cameras, staff, machines and shop, each
 * step storing what later ones or the test need. Garments start at the chute and end at the
 * counter, which takes clean and ironed ones. There a Buyer removes one, pays into the till and
 * frees the road for the next.
 */
#pragma once

#include "content/art/mesh_builder.h"
#include "content/characters/customers.h"
#include "content/characters/player.h"
#include "content/characters/workers.h"
#include "content/economy/currencies.h"
#include "content/economy/definitions.h"
#include "content/scenes/level.h"
#include "content/scenes/prison/floor_plan.h"
#include "content/screens/sorting.h"
#include "content/screens/upgrade_screens.h"
#include "content/templates/buildings.h"
#include "content/templates/cameras.h"
#include "content/templates/storages.h"
#include "content/templates/zones.h"
#include "engine/engine.h"
#include "engine/navigation/nav_surface.h"
#include "engine/physics/collider.h"
#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"
#include "foundation/managers/light_manager.h"
#include "foundation/pooling/object_pools.h"
#include "idle/buildings/converter.h"
#include "idle/buildings/producer.h"
#include "idle/customers/customer_brain.h"
#include "idle/customers/customer_road.h"
#include "idle/customers/road_controller.h"
#include "idle/customers/road_manager.h"
#include "idle/economy/building_item.h"
#include "idle/economy/character_item.h"
#include "idle/economy/resource_item.h"
#include "idle/stacks/idle_stack.h"
#include "idle/storages/currency_storage.h"
#include "presentation/ui/popup.h"
#include "quests/core/quest_type.h"

/// A small laundry made of the shipped templates: chute, washer, an ironing table for sale, and a counter with a queue.
namespace work_room {

using namespace content;
using namespace content::currencies;
using engine::Ref;
using engine::SceneObject;

inline constexpr int kGarmentPrice = 25;
inline constexpr int kTablePrice = 150;

struct Room {
    Ref<game::PlayerBrain> player;
    Ref<game::Producer> chute;
    Ref<game::Converter> washer;
    Ref<game::WorkerConverter> table;
    Ref<game::InputStorage> counter;
    Ref<game::CurrencyStorage> till;
    Ref<game::WaitZone> hireSpot;
    Ref<game::Popup> hirePopup;
    // Goes up when a garment lands in the chute's pile, so one still flying there is not counted
    // yet.
    int produced = 0;
    // Goes up as the buyer takes the garment, before the coin has reached anyone, so money on hand
    // may lag behind this count.
    int sold = 0;
};

/// Of the level that was built last.
inline Room room;

/// Waits at the counter for one garment, pays and walks on.
class Buyer : public game::CustomerBrain {
    void InitProperties() override {
        CustomerBrain::InitProperties();
        GetAppearance();
    }
    void OnPointReached() override { StartRoutine(Buy()); }

    // Polls the counter instead of listening to it. The customer moves on only at the end of the
    // routine, so an empty counter holds it in place.
    engine::Routine Buy() {
        while (!room.counter->HasItem()) co_await waitForSeconds;
        // The garment has to leave the scene as it leaves the counter, because the random run
        // compares the garments that exist with those the piles and stacks hold.
        game::ObjectPools::DestroyObject(room.counter->TakeLastItem()->GetObject());
        ++room.sold;
        // One coin for each garment. AddShop sets its worth to kGarmentPrice, so three buyers
        // leave 3 coins, or 75.
        room.till->AddCurrency(GetTransform(), 1);
        roadController->ResumeCustomerMovement();
    }
};

// The order matters, as AddMachines picks chute, washer and table by index. The test's economy
// registers the same list, so both sides meet under the same ids.
inline std::vector<Ref<game::BuildingItem>> Items() {
    return {ChuteItem("test_chute", 1, 0.8f), MachineItem("test_washer", 1), MachineItem("test_table", kTablePrice)};
}

inline void AddFloor(Level& level) {
    constexpr Vector3 kSize{22, 1, 18};
    // The box is 1 high and centred at -0.5, which puts its top at y = 0, the height at which the
    // rest is placed.
    SceneObject& floor = level.scene.Add("Floor", {0, -0.5f, 0});
    floor.AddComponent<engine::BoxCollider>().SetSize(kSize);
    MeshBuilder mesh;
    mesh.Box(kSize, palette::kConcrete);
    floor.AddComponent<engine::MeshRenderer>().mesh = mesh.Build();
    floor.AddComponent<engine::NavSurface>();
    level.lights.light->GetTransform().SetEulerAngles(plan::kSunAngles);
}

inline void AddStaff(Level& level) {
    AddWorkerManager(level.scene.Add("Staff").AddChild("Door", {-3, 0, 1}));
    const auto canvas = kit::ScreenCanvas(level.scene.Add("Popups"), sorting::kPopups);
    room.hirePopup = upgrade_screens::HirePopup(canvas, "HirePopup", definitions::Worker());
    room.hireSpot = AddWaitZone(level.scene.Add("HireSpot", {-2.6f, 0, 3}), {.icon = "worker", .duration = 0.5f});
    // Captures nothing and looks the popup up when the zone fires, so it opens that of the room
    // built last.
    room.hireSpot->onZoneReady.Add([] { room.hirePopup->Show(); });
}

inline void AddMachines(Level& level) {
    const std::vector<Ref<game::BuildingItem>> items = Items();
    room.chute = AddLaundryChute(level.scene.Add("Chute", {3.6f, 0, -3}), {.item = items[0], .isUnlocked = true});
    room.washer = AddWasher(level.scene.Add("Washer", {1.2f, 0, -3}), {.item = items[1], .isUnlocked = true}, 3, 1.5f);
    // Available but not unlocked: the table can be paid for, and does no work until the whole
    // kTablePrice is in.
    room.table = AddIroningTable(level.scene.Add("Table", {-4.5f, 0, -3}), {.item = items[2], .isAvailable = true});
    AddBuildingManager(level.scene.Add("Buildings"), {room.chute, room.washer, room.table});
    room.chute->outputStorage->onItemAdded.Add([] { ++room.produced; });
}

inline void AddShop(Level& level) {
    room.counter =
        AddInputStorage(level.scene.Add("Counter", {0, 0, 3}),
                        {.currencies = {kCleanClothes, kIronedClothes}, .capacity = 6, .pileAt = {0, 0.7f, 1.4f}});
    room.till = AddCurrencyStorage(level.scene.Add("Till", {2.6f, 0, 3.2f}));
    room.till->useCustomValue = true;
    room.till->eachCurrencyValue = kGarmentPrice;

    auto& buyer =
        engine::Template::Define("Buyer", [](SceneObject& root) { FurnishRoadCustomer(root.AddComponent<Buyer>()); });
    auto& roads = AddRoadManager(level.scene.Add("Roads"), game::QuestType::WashClothes);
    // Runs along x from -6 to 6 at z = 5.8. The middle point, the one marked true, lies straight
    // in front of the counter at x = 0.
    SpawnOn(AddRoad(roads, "Queue", {{{-6, 0, 5.8f}}, {{0, 0, 5.8f}, true}, {{6, 0, 5.8f}}}), buyer, 1, 2);
}

inline void Furnish(Level& level) {
    // Must come first: it drops the handles and counts of the previous room, and the callbacks
    // registered below count into the fresh one.
    room = {};
    AddFloor(level);
    room.player = AddPlayer(level, {0, 0, 1});
    AddLevelCameras(level, {plan::kYardView.Offset(), plan::kYardView.lens});
    AddStaff(level);
    AddMachines(level);
    AddShop(level);
}

}  // namespace work_room
