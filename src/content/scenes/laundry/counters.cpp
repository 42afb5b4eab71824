// The two counters, each with its queue, its money and its quest, and the basket that all customers fill.

#include "content/characters/customers.h"
#include "content/economy/currencies.h"
#include "content/scenes/laundry/laundry.h"
#include "content/scenes/laundry/laundry_plan.h"
#include "content/templates/quest_signs.h"
#include "content/templates/storages.h"
#include "engine/engine.h"
#include "idle/requests/request_ui.h"
#include "prison/money/currency_spawner.h"
#include "quests/gang_workers/laundry_worker_logic_handler.h"
#include "quests/laundry/customer_brain_laundry.h"
#include "quests/laundry/laundry_customer_road.h"

namespace content {
namespace {

using namespace currencies;
using namespace laundry_plan;
using engine::SceneObject;
using game::QuestType;
using Worker = game::LaundryWorkerLogicHandler;

/// No more than the chute's, or helpers would leave the washers' output to pile up: see AddWasher.
constexpr int kBasketCapacity = 8;
// Shared by both counters, so washing and ironing hold the same number of goods.
constexpr int kCounterCapacity = 12;

// All that differs between the washing and the ironing counter. AddService reads the rest from the
// plan, which gives the washing side's places only.
struct Service {
    /// Begins the names of its objects.
    std::string name;
    QuestType quest;
    const char* goods;
    // The money pile and the quest sign are both given this same flag, which ties a counter's
    // money to its own quest.
    const char* flag;
    /// How the gang's workers tell the counters apart.
    const char* storageId;
    /// Mirrors the plan.
    float side;

    // Multiplies x by the side and leaves y and z alone: the counter at x 2.8 stays there for side
    // 1 and goes to -2.8 for side -1. It mirrors places only, so a yaw has to be mirrored by the
    // caller.
    Vector3 At(Vector3 place) const { return place * Vector3(side, 1, 1); }
};

engine::Template& Customer() {
    return engine::Template::Define("LaundryCustomer", [](SceneObject& root) {
        FurnishCustomer(root.AddComponent<game::CustomerBrainLaundry>(),
                        {kDirtyClothes, kCleanClothes, kIronedClothes});
    });
}

// Adds its pile to the dirty piles after the chute's, which AddLaundryMachines has put there
// already. The tutorial's first arrow goes to index 0, so this order matters.
game::StorageRequest& AddBasket(LaundryLevel& laundry) {
    SceneObject& object = laundry.scene.Add("Basket", kBasket);
    // The object stands on the machines' side of the desks, at z 4.6, and the pile is moved 5.95 -
    // 4.6 = 1.35 forward, into the hamper that the hall draws on the desk line.
    auto& pile = AddOutputStorage(object, {.currencies = {kDirtyClothes},
                                           .capacity = kBasketCapacity,
                                           .pileAt = {0, 0.27f, kDeskZ - kBasket.z},
                                           .hasStand = false,
                                           .hasLabel = false});
    laundry.dirtyPiles.emplace_back(pile);

    auto& request = object.AddComponent<game::StorageRequest>();
    request.storage = pile;
    request.resourceItemDropped = ItemTemplate(kDirtyClothes);
    request.requestAmount = {2, 4};
    request.requestAmountOnFull = {1, 1};
    return request;
}

// Builds one counter from the washing side's places, passing each through At. The road is returned
// because the caller still needs its input storage and must hand it to the manager.
game::LaundryCustomerRoad& AddService(LaundryLevel& laundry, const Service& service, game::StorageRequest& basket) {
    engine::Scene& scene = laundry.scene;
    auto& road = scene.Add(service.name + "Road").AddComponent<game::LaundryCustomerRoad>();
    road.type = service.quest;
    road.requests = {basket};
    road.customerBrainLaundry = Customer();
    // One customer for each queue place, five in all; a place added to the plan raises this too.
    road.maxCustomerAmount = std::ssize(kQueue);
    road.randomSpawn = {2, 3};
    road.randomSpawnOnFull = {9, 13};

    SceneObject& object = road.GetObject();
    // The washing passage ends at x 8.9 and the yaw of -90 faces -X, into the hall. On the ironing
    // side both change sign, so those customers face inwards as well.
    road.spawnPoint = object.AddChild("Passage", service.At(kPassageEnd), {0, -90 * service.side, 0}).GetTransform();
    for (const Vector3& place : kQueue) {
        road.points.emplace_back(
            object.AddChild("QueuePlace", service.At(place), {0, 180, 0}).AddComponent<game::CustomerPoint>());
    }
    // The points keep the plan's order, so the front one is the place at the desk, and no other is
    // marked for dropping.
    road.points.front()->canDrop = true;

    // As with the basket, the zone is before the desk while the goods lie on its top, 0.8 up.
    road.inputStorage = AddInputStorage(scene.Add(service.name + "Counter", service.At(kCounter)),
                                        {.currencies = {service.goods},
                                         .capacity = kCounterCapacity,
                                         .id = service.storageId,
                                         .pileAt = {0, kDesk.max.y, kDeskZ - kCounter.z},
                                         .hasStand = false,
                                         .hasLabel = false,
                                         .towers = {2, 1}});
    road.currencySpawner = AddMoneyPile(scene.Add(service.name + "Money", service.At(kMoneyPile)), service.flag);
    AddCustomerQuest(laundry, scene.Add(service.name + "Quest", service.At(kQuestSign)), service.quest, service.flag);
    return road;
}

}  // namespace

// Runs after the machines and before the guidance, which dereferences both counters for its
// arrows. One basket request goes to both roads, so its amounts hold for washing and ironing
// customers alike.
void AddLaundryCounters(LaundryLevel& laundry) {
    game::StorageRequest& basket = AddBasket(laundry);
    auto& washing = AddService(
        laundry, {"Wash", QuestType::WashClothes, kCleanClothes, "wash_quest", Worker::CustomerStorageId, 1}, basket);
    auto& ironing = AddService(
        laundry, {"Iron", QuestType::IronClothes, kIronedClothes, "iron_quest", Worker::IronCustomerStorageId, -1},
        basket);
    laundry.washCounter = washing.inputStorage;
    laundry.ironCounter = ironing.inputStorage;
    AddLevelManager<game::LaundryCustomerManager>(laundry.scene, "LaundryCustomers").roads = {washing, ironing};
}

}  // namespace content
