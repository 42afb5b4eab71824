// The kitchen's stations, the serving counters before them, and the line of diners that passes the counters.

#include <fmt/format.h>

#include "content/art/mesh_builder.h"
#include "content/art/palette.h"
#include "content/art/particles.h"
#include "content/characters/customers.h"
#include "content/economy/currencies.h"
#include "content/scenes/canteen/canteen.h"
#include "content/scenes/canteen/canteen_plan.h"
#include "content/scenes/canteen/diners.h"
#include "content/scenes/canteen/tuning.h"
#include "content/screens/upgrade_screens.h"
#include "content/templates/buildings.h"
#include "content/templates/effects.h"
#include "content/templates/storages.h"
#include "content/templates/zones.h"
#include "engine/engine.h"
#include "engine/render/mesh_renderer.h"
#include "idle/buildings/building_upgrade_popup.h"
#include "idle/customers/customer_road.h"
#include "idle/customers/road_manager.h"
#include "idle/economy/building_item.h"
#include "idle/requests/customer_request.h"
#include "quests/canteen/food_producer.h"
#include "quests/canteen/food_station.h"

namespace content {
namespace {

using namespace canteen_plan;
using namespace currencies;
using namespace palette;
using engine::SceneObject;

constexpr Vector3 kStationSize{1.9f, 1.0f, 1.1f};
/// From a station to where its cook stands.
constexpr float kReach = kStationUserZ - kStationZ;

struct Food {
    /// Begins the names of its objects.
    const char* name;
    const char* currency;
    const char* icon;
    const char* title;
    const char* benefit;
};

constexpr Food kFoods[kFoodCount] = {
    {"Soup", kSoup, "🍲", "Soup pot", "Keeps more bowls hot"},
    {"HotDog", kHotDog, "🌭", "Grill", "Keeps more hot dogs warm"},
    {"Apple", kApple, "🍎", "Fruit crates", "Lays out more apples"},
    {"Sandwich", kSandwich, "🥪", "Sandwich board", "Keeps more sandwiches ready"},
};

engine::MeshRenderer& AddMesh(SceneObject& object, engine::MeshPtr mesh) {
    auto& renderer = object.AddComponent<engine::MeshRenderer>();
    renderer.mesh = std::move(mesh);
    return renderer;
}

/// A steel cabinet with a worktop, the front to +Z.
void Cabinet(MeshBuilder& mesh, Color front) {
    mesh.Box({kStationSize.x, kStationSize.y - 0.06f, kStationSize.z}, kSteel, 0.02f).Grounded();
    mesh.Box({kStationSize.x + 0.06f, 0.06f, kStationSize.z + 0.06f}, kLightGrey).At(0, kStationSize.y - 0.03f, 0);
    mesh.Box({kStationSize.x - 0.2f, 0.5f, 0.02f}, front).At(0, 0.45f, kStationSize.z / 2 + 0.005f);
    mesh.Box({0.5f, 0.04f, 0.04f}, kIron).At(0, 0.78f, kStationSize.z / 2 + 0.03f);
}

engine::MeshPtr StationMesh(size_t index) {
    MeshBuilder mesh;
    const float top = kStationSize.y;
    switch (index) {
        case 0:  // A big pot on a burner, its ladle hooked on the rim.
            Cabinet(mesh, kRed.Shaded(0.85f));
            mesh.Cylinder(0.34f, 0.06f, kIron, 12).At(0, top + 0.03f, -0.15f);
            mesh.Cylinder(0.42f, 0.55f, kSteel, 14, 0.02f).At(0, top + 0.33f, -0.15f);
            mesh.Cylinder(0.38f, 0.02f, kOrange, 14).At(0, top + 0.56f, -0.15f);
            mesh.Torus(0.43f, 0.03f, kLightGrey, 14).At(0, top + 0.6f, -0.15f);
            mesh.Rod({0.2f, top + 0.45f, -0.15f}, {0.45f, top + 1.0f, -0.05f}, 0.025f, kIron, 5);
            break;
        case 1:  // A griddle with its hood.
            Cabinet(mesh, kOrange.Shaded(0.85f));
            mesh.Box({1.6f, 0.06f, 0.7f}, kInk).At(0, top + 0.03f, -0.1f);
            for (int i = 0; i < 5; ++i)
                mesh.Box({0.04f, 0.02f, 0.6f}, kDarkGrey).At(-0.6f + 0.3f * i, top + 0.07f, -0.1f);
            mesh.Box({1.8f, 0.5f, 0.5f}, kSteel, 0.03f).At(0, 2.1f, -0.3f);
            mesh.Rod({-0.85f, top, -0.5f}, {-0.85f, 1.85f, -0.5f}, 0.03f, kIron, 4).MirrorX();
            break;
        case 2:  // Crates of fruit, one tipped towards the cook.
            Cabinet(mesh, kGreen.Shaded(0.8f));
            mesh.Box({0.75f, 0.3f, 0.55f}, kWood).Grounded().At(-0.42f, top, -0.15f);
            mesh.Box({0.75f, 0.3f, 0.55f}, kWood).Grounded().At(0.42f, top, -0.15f);
            for (int i = 0; i < 6; ++i) {
                mesh.Sphere(0.12f, i % 2 == 0 ? kRed : kRed.Shaded(0.85f), 6)
                    .At(-0.66f + 0.24f * (i % 3) + (i / 3) * 0.84f, top + 0.34f, -0.15f + 0.12f * (i % 2));
            }
            break;
        default:  // A chopping board with bread and a knife.
            Cabinet(mesh, kYellow.Shaded(0.8f));
            mesh.Box({1.0f, 0.05f, 0.6f}, kWood, 0.01f).At(0.2f, top + 0.025f, -0.05f);
            mesh.RoundBox({0.6f, 0.28f, 0.3f}, kSand, 0.12f).Grounded().At(-0.6f, top, -0.3f);
            mesh.Box({0.3f, 0.015f, 0.06f}, kLightGrey).At(0.55f, top + 0.06f, 0.15f);
            break;
    }
    return mesh.Build(fmt::format("Station{}", index + 1));
}

/// Steam over the soup, smoke over the grill.
void AddFumes(SceneObject& model, size_t index) {
    if (index > 1) return;
    SceneObject& fumes = model.AddChild("Steam", {0, kStationSize.y + (index == 0 ? 0.65f : 0.2f), -0.15f});
    fumes.GetTransform().SetLocalScale(Vector3(index == 0 ? 0.8f : 0.6f));
    particles::Smoke(fumes, index == 0 ? kWhite : kLightGrey).playOnEnable = true;
}

/// Bread, filling and bread again, which pile up on the board before each sandwich.
void AddIngredients(game::SandwichProducer& producer, SceneObject& model) {
    struct Layer {
        Color color;
        float thickness;
    };
    constexpr Layer kLayers[] = {{kSand, 0.05f}, {kGreen, 0.02f}, {kPink, 0.03f}, {kSand, 0.05f}};
    for (int i = 0; i < 4; ++i) {
        SceneObject& rest = model.AddChild("Ingredient", {-0.7f + 0.12f * i, kStationSize.y + 0.02f, 0.3f});
        SceneObject& item = rest.AddChild("Layer");
        MeshBuilder mesh;
        mesh.RoundBox({0.28f, kLayers[i].thickness, 0.28f}, kLayers[i].color, 0.01f).Grounded();
        AddMesh(item, mesh.Build());
        item.SetActive(false);
        producer.sandwichIngredients.push_back(
            {.item = item, .particle = particles::Dust(rest, kSand), .offset = kLayers[i].thickness});
    }
}

template <class Producer>
game::FoodProducer& AddProducer(SceneObject& model) {
    return model.AddComponent<Producer>();
}

game::FoodProducer& AddCooking(game::FoodStation& station, size_t index) {
    const CanteenTuning::Station& tuning = CanteenTuningFile().stations[index];
    SceneObject& model = AddOpenPart(station, "Model");
    AddMesh(model, StationMesh(index));
    AddFumes(model, index);

    game::FoodProducer* producer = nullptr;
    switch (index) {
        case 0: producer = &AddProducer<game::SoupProducer>(model); break;
        case 1: producer = &AddProducer<game::SausageProducer>(model); break;
        case 2: producer = &AddProducer<game::AppleProducer>(model); break;
        default: {
            auto& sandwiches = model.AddComponent<game::SandwichProducer>();
            AddIngredients(sandwiches, model);
            producer = &sandwiches;
        }
    }
    producer->itemToProduce = ItemTemplate(kFoods[index].currency);
    producer->capacity = tuning.capacity;
    producer->produceDuration = 0.3f;
    producer->spawnDuration = tuning.cookSeconds;
    for (const float x : {-0.3f, 0.3f}) {
        producer->spawnPositions.push_back(
            model.AddChild("Spawn", {index == 3 ? 0.2f : x, kStationSize.y + 0.08f, 0.1f}).GetTransform());
    }

    SceneObject& output = AddOpenPart(station, "Output", {0, 0, kReach}, 180);
    producer->outputStorage = AddOutputStorage(output, {.currencies = {kFoods[index].currency},
                                                        .capacity = tuning.capacity,
                                                        .pileAt = {0, kStationSize.y + 0.02f, kReach - 0.3f},
                                                        .hasStand = false,
                                                        .towers = {2, 1}});
    producer->outputStorage->id = fmt::format("{}Station", kFoods[index].name);
    return *producer;
}

/// A station's next level is sold on a spot beside its cook.
void SellRoom(CanteenLevel& canteen, game::FoodStation& station, size_t index) {
    const int levels = std::ssize(CanteenTuningFile().stations[index].levels);
    if (levels == 0) return;
    const std::string name = station.GetObject().Name();
    auto& shop = upgrade_screens::BuildingPopup(*canteen.popups, name + "Popup", kFoods[index].title, levels,
                                                kFoods[index].benefit);
    shop.building = station;
    shop.upgradeType = game::BuildingUpgradeType::OutputCapacity;
    SceneObject& spot = AddOpenPart(station, name + "Upgrade", {-1.25f, 0, kReach + 0.2f});
    OpenWhileStandingOn(AddWaitZone(spot, {.icon = "upgrade", .duration = 0.7f, .size = 1.0f}), *shop.popup);
}

game::FoodStation& AddStation(CanteenLevel& canteen, SceneObject& root, size_t index) {
    SceneObject& object = root.AddChild(fmt::format("{}Station", kFoods[index].name), {kFoodX[index], 0, kStationZ});
    auto& station = object.AddComponent<game::FoodStation>();
    const bool isFree = index < 2;
    FurnishBuilding(station, {.item = StationItem(index), .isAvailable = index == 2, .isUnlocked = isFree},
                    kFoods[index].icon, kStationSize);
    station.producer = AddCooking(station, index);
    SellRoom(canteen, station, index);
    return station;
}

game::InputStorage& AddCounter(CanteenLevel& canteen, size_t index) {
    SceneObject& object =
        canteen.scene.Add(fmt::format("{}Counter", kFoods[index].name), {kFoodX[index], 0, kCounterUserZ});
    auto& counter = AddInputStorage(object, {.currencies = {kFoods[index].currency},
                                             .capacity = CanteenTuningFile().counterCapacity,
                                             .id = fmt::format("{}Counter", kFoods[index].name),
                                             .pileAt = {0, kCounterHeight, kCounterZ - kCounterUserZ},
                                             .hasStand = false,
                                             .towers = {3, 1}});
    return counter;
}

/// Diners order one of each food whose station is open, in the order of the line.
void UpdateMenu(game::CustomerCheckout& checkout, const std::vector<game::CustomerRequestStoragePair>& menu,
                const std::vector<engine::Ref<game::FoodStation>>& stations) {
    checkout.pairs.clear();
    for (size_t i = 0; i < menu.size(); ++i) {
        if (stations[i]->isUnlocked) checkout.pairs.push_back(menu[i]);
    }
}

void AddLine(CanteenLevel& canteen, const std::vector<engine::Ref<game::FoodStation>>& stations) {
    const CanteenTuning& tuning = CanteenTuningFile();
    game::RoadManager& roads = AddRoadManager(canteen.scene.Add("Diners"), game::QuestType::Food);
    roads.eatDuration = tuning.eatSeconds;
    canteen.roads = roads;

    std::vector<RoadPoint> points{{kLineStart}, {{kHalfWidth - 0.4f, 0, kLineZ}}};
    for (const float x : kFoodX) points.push_back({{x, 0, kLineZ}, true});
    points.push_back({kLineEnd});
    game::CustomerRoad& line = AddRoad(roads, "Line", points);
    // Diners who find no seat wait at its end, for there is no road beyond.
    line.isLastRoad = false;
    line.autoConfigMaxCustomerCount = false;
    line.maxCustomerCount = tuning.lineLength;
    SpawnOn(line, Diner(), tuning.shortestWait, tuning.longestWait);
    canteen.line = line;

    auto& checkout = line.GetObject().AddComponent<game::CustomerCheckout>();
    checkout.id = "canteen";
    std::vector<game::CustomerRequestStoragePair> menu;
    for (size_t i = 0; i < kFoodCount; ++i) {
        menu.push_back({.customerRequestData = {.currency = Get(kFoods[i].currency), .amountMin = 1, .amountMax = 1},
                        .storagePair = {.storage = canteen.counters[i], .capacity = tuning.counterCapacity}});
    }
    // Every counter is given its food and room once, when the checkout is made.
    checkout.pairs = menu;
    line.customerCheckout = checkout;
    canteen.checkout = checkout;
    for (const auto& station : stations) {
        station->onOpened.AddAuthored(&checkout, [&checkout, menu, stations] { UpdateMenu(checkout, menu, stations); });
    }
}

}  // namespace

void AddCanteenKitchen(CanteenLevel& canteen) {
    SceneObject& root = canteen.scene.Add("Kitchen");
    std::vector<engine::Ref<game::FoodStation>> stations;
    std::vector<engine::Ref<game::Building>> buildings;
    for (size_t i = 0; i < kFoodCount; ++i) {
        game::FoodStation& station = AddStation(canteen, root, i);
        stations.emplace_back(station);
        buildings.emplace_back(station);
        canteen.producers.emplace_back(station.producer);
        game::InputStorage& counter = AddCounter(canteen, i);
        canteen.counters.emplace_back(counter);
        // A counter is laid out once its station cooks.
        if (!station.isUnlocked) counter.GetObject().SetActive(false);
        station.onOpened.AddAuthored(&counter, [&counter] { counter.GetObject().SetActive(true); });
    }
    // The sandwich comes after the apple, so that every order is the line's first foods.
    stations[2]->nextBuildings = {stations[3]};
    canteen.soupProducer = canteen.producers[0];
    canteen.hotDogProducer = canteen.producers[1];
    canteen.appleProducer = canteen.producers[2];
    canteen.sandwichProducer = canteen.producers[3];
    canteen.soupCounter = canteen.counters[0];
    canteen.hotDogCounter = canteen.counters[1];
    canteen.appleCounter = canteen.counters[2];
    canteen.sandwichCounter = canteen.counters[3];
    canteen.buildings.insert(canteen.buildings.end(), buildings.begin(), buildings.end());
    AddLine(canteen, stations);
}

}  // namespace content
