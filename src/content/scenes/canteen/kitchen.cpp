// The kitchen's stations, the serving counters before them, and the line of diners that passes the counters.

#include <fmt/format.h>

#include "content/art/mesh_builder.h"
#include "content/art/palette.h"
#include "content/art/particles.h"
#include "content/art/props/canteen_props.h"
#include "content/characters/customers.h"
#include "content/economy/currencies.h"
#include "content/scenes/canteen/canteen.h"
#include "content/scenes/canteen/canteen_plan.h"
#include "content/scenes/canteen/diners.h"
#include "content/scenes/canteen/tuning.h"
#include "content/screens/upgrade_screens.h"
#include "content/templates/buildings.h"
#include "content/templates/effects.h"
#include "content/templates/meshes.h"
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

// Brought out of props so that the pile in AddCooking and the footprint in AddStation come from
// the same size.
constexpr Vector3 kStationSize = props::kStationSize;
/// From a station to where its cook stands.
constexpr float kReach = kStationUserZ - kStationZ;

// One row for each station of the line. The row's index is the only link between a food and
// everything else about it: its place in kFoodX, its row in the tuning file, its mesh, its spawn
// spots and its producer type.
struct Food {
    /// Begins the names of its objects.
    const char* name;
    // Used for the item that is cooked, the station's output storage, the counter's storage and
    // the diners' order, so the four agree.
    const char* currency;
    const char* icon;
    const char* title;
    const char* benefit;
};

// The order matters. The switches below, the unlocking rules in AddStation, the sandwich's link to
// the apple and the named soup and hot dog fields all use plain indexes, so moving a row means
// changing those and canteen.json with it.
constexpr Food kFoods[kFoodCount] = {
    {"Soup", kSoup, "🍲", "Soup pot", "Keeps more bowls hot"},
    {"HotDog", kHotDog, "🌭", "Grill", "Keeps more hot dogs warm"},
    {"Apple", kApple, "🍎", "Fruit crates", "Lays out more apples"},
    {"Sandwich", kSandwich, "🥪", "Sandwich board", "Keeps more sandwiches ready"},
};

// The default case takes index 3 and anything above it, so a fifth food would get the sandwich
// mesh until it has a case of its own.
engine::MeshPtr StationMesh(size_t index) {
    switch (index) {
        case 0: return props::SoupStation();
        case 1: return props::SausageStation();
        case 2: return props::AppleStation();
        default: return props::SandwichStation();
    }
}

/// Where new food appears: the board at the station's side.
std::array<Vector3, 2> Spots(size_t index) {
    switch (index) {
        case 0: return props::kSoupSpots;
        case 1: return props::kSausageSpots;
        case 2: return props::kAppleSpots;
        // The array has room for two spots and a sandwich is made in one place, so both entries
        // name the same board.
        default: return {props::kSandwichBoard, props::kSandwichBoard};
    }
}

/// Steam and a simmer over the soup, steam and spitting fat over the grill.
void AddFumes(SceneObject& model, size_t index) {
    if (index > 1) return;
    // Only 0 and 1 get past the return above, so "not the soup" means the grill here.
    SceneObject& fumes = model.AddChild("Steam", index == 0 ? props::kSoupSurface : props::kGrillSurface);
    particles::Steam(fumes).playOnEnable = true;
    if (index == 1) particles::Sizzle(fumes).playOnEnable = true;
    if (index == 0) effects::WhileActive(fumes, {effects::SoundLoop(fumes, "simmer")});
}

/// Bread, filling and bread again, which jump from their places onto the board before each sandwich.
void AddIngredients(game::SandwichProducer& producer, SceneObject& model) {
    struct Layer {
        engine::MeshPtr (*mesh)();
        Vector3 rest;
        float thickness;
    };
    // The order of the array is the order in which the producer gets the layers. The second slice
    // rests 0.02 higher and 0.1 further along z than the first, so the two don't lie inside each
    // other on the shelf.
    const Layer layers[] = {
        {props::SandwichBread, props::kBreadSpot, props::kBreadThickness},
        {props::SandwichFilling, props::kFillingSpot, props::kFillingThickness},
        {props::SandwichBread, props::kBreadSpot + Vector3(0, 0.02f, 0.1f), props::kBreadThickness}};
    for (const Layer& layer : layers) {
        // Two objects for each layer: "Ingredient" marks the resting place and stays active, while
        // its child "Layer" carries the mesh and starts hidden. The crumbs hang on the resting
        // place, so hiding the layer doesn't hide them.
        SceneObject& rest = model.AddChild("Ingredient", layer.rest);
        SceneObject& item = rest.AddChild("Layer");
        AddMesh(item, layer.mesh());
        item.SetActive(false);
        producer.sandwichIngredients.push_back(
            {.item = item, .particle = particles::Crumbs(rest), .offset = layer.thickness});
    }
}

// Builds what a station cooks with: the model, a producer on the model's own object, and the
// output storage on the cook's side. The caller must put the returned producer into the station,
// because nothing here does.
game::FoodProducer& AddCooking(game::FoodStation& station, size_t index) {
    const CanteenTuning::Station& tuning = CanteenTuningFile().stations[index];
    SceneObject& model = AddOpenPart(station, "Model");
    AddMesh(model, StationMesh(index));
    AddFumes(model, index);

    // Each case adds a different component type, so the shared settings below go through a pointer
    // to their base. The default case makes sure that it is set.
    game::FoodProducer* producer = nullptr;
    switch (index) {
        case 0: producer = &model.AddComponent<game::SoupProducer>(); break;
        case 1: producer = &model.AddComponent<game::SausageProducer>(); break;
        case 2: producer = &model.AddComponent<game::AppleProducer>(); break;
        default: {
            auto& sandwiches = model.AddComponent<game::SandwichProducer>();
            AddIngredients(sandwiches, model);
            producer = &sandwiches;
        }
    }
    producer->itemToProduce = ItemTemplate(kFoods[index].currency);
    // The producer and its output storage both start from tuning.capacity. Change one and the
    // other has to follow, or the producer's limit no longer matches the room for its food.
    producer->capacity = tuning.capacity;
    // The same for every food. What canteen.json tunes is the spawn duration on the next line.
    producer->produceDuration = 0.3f;
    producer->spawnDuration = tuning.cookSeconds;
    // The spots are children of the model, so they are measured from it and move with it.
    for (const Vector3& spot : Spots(index))
        producer->spawnPositions.push_back(model.AddChild("Spawn", spot).GetTransform());

    // The part stands where the cook does and is turned to face the station, so its z runs back
    // towards it. In pileAt the reach therefore cancels out: with a reach of 2 and a station 1
    // deep, the pile is 2 - 0.5 - 0.45 = 1.05 ahead of the cook, which is 0.95 from the station's
    // middle and 0.45 before its front.
    SceneObject& output = AddOpenPart(station, "Output", {0, 0, kReach}, 180);
    producer->outputStorage = AddOutputStorage(output, {.currencies = {kFoods[index].currency},
                                                        .capacity = tuning.capacity,
                                                        .id = fmt::format("{}Station", kFoods[index].name),
                                                        // A steel pass before the station.
                                                        .pileAt = {0, 0.9f, kReach - kStationSize.z / 2 - 0.45f},
                                                        .towers = {2, 1}});
    return *producer;
}

/// A station's next level is sold on a spot beside its cook.
void SellRoom(CanteenLevel& canteen, game::FoodStation& station, size_t index) {
    const int levels = std::ssize(CanteenTuningFile().stations[index].levels);
    // Without levels there is nothing to sell, so the station gets neither popup nor spot.
    // StationItem leaves out the upgrade by the same test.
    if (levels == 0) return;
    // The object's name already ends in "Station", so the soup's parts become "SoupStationPopup"
    // and "SoupStationUpgrade".
    const std::string name = station.GetObject().Name();
    auto& shop = upgrade_screens::BuildingPopup(*canteen.popups, name + "Popup", kFoods[index].title, levels,
                                                kFoods[index].benefit);
    shop.building = station;
    // Must be the type under which StationItem stores the levels, since the popup sells from that
    // list.
    shop.upgradeType = game::BuildingUpgradeType::OutputCapacity;
    SceneObject& spot = AddOpenPart(station, name + "Upgrade", {-1.25f, 0, kReach + 0.2f});
    OpenWhileStandingOn(AddWaitZone(spot, {.icon = "upgrade", .duration = 0.7f, .size = 1.0f}), *shop.popup);
}

// Makes one station in full: the building, its cooking and its upgrade spot. Index 3, the
// sandwich, starts neither unlocked nor available, and AddCanteenKitchen places it after the
// apples.
game::FoodStation& AddStation(CanteenLevel& canteen, SceneObject& root, size_t index) {
    SceneObject& object = root.AddChild(fmt::format("{}Station", kFoods[index].name), {kFoodX[index], 0, kStationZ});
    auto& station = object.AddComponent<game::FoodStation>();
    // A new player has the soup and the hot dogs, and the apples are for sale.
    FurnishBuilding(station, {.item = StationItem(index), .isAvailable = index == 2, .isUnlocked = index < 2},
                    kFoods[index].icon, kStationSize);
    // Set before returning, because AddCanteenKitchen copies station.producer into the canteen's
    // list straight away.
    station.producer = AddCooking(station, index);
    SellRoom(canteen, station, index);
    return station;
}

// The object stands where the counter's user does, not at the counter itself. The pile's offset
// makes up for that: kCounterUserZ + (kCounterZ - kCounterUserZ) leaves kCounterZ, plus the food
// well's own place on the counter.
game::InputStorage& AddCounter(CanteenLevel& canteen, size_t index) {
    SceneObject& object =
        canteen.scene.Add(fmt::format("{}Counter", kFoods[index].name), {kFoodX[index], 0, kCounterUserZ});
    // The first counter takes the gold meals that a reward brings too, which its diners take instead of a soup.
    std::vector<std::string_view> foods{kFoods[index].currency};
    if (index == 0) foods.push_back(kGoldFood);
    auto& counter = AddInputStorage(object, {.currencies = foods,
                                             .capacity = CanteenTuningFile().counterCapacity,
                                             .id = fmt::format("{}Counter", kFoods[index].name),
                                             .pileAt = props::kFoodWell + Vector3(0, 0, kCounterZ - kCounterUserZ),
                                             .hasStand = false,
                                             .towers = {3, 1}});
    return counter;
}

/// Diners order one of each food whose station is open, in the order of the line.
void UpdateMenu(game::CustomerCheckout& checkout, const std::vector<game::CustomerRequestStoragePair>& menu,
                const std::vector<engine::Ref<game::FoodStation>>& stations) {
    // Rebuilt from nothing each time, so repeated calls add no duplicates. With soup and hot dogs
    // open the list has two pairs, and once the apples open it has three.
    checkout.pairs.clear();
    // The same index is used for both lists, so menu and stations must have the same order and
    // length.
    for (size_t i = 0; i < menu.size(); ++i) {
        if (stations[i]->isUnlocked) checkout.pairs.push_back(menu[i]);
    }
}

// Makes the road past the counters, the diners that walk it and the checkout that takes their
// orders. It reads canteen.counters by index, so every counter must have been added before.
void AddLine(CanteenLevel& canteen, const std::vector<engine::Ref<game::FoodStation>>& stations) {
    const CanteenTuning& tuning = CanteenTuningFile();
    game::RoadManager& roads = AddRoadManager(canteen.scene.Add("Diners"), game::QuestType::Food);
    roads.eatDuration = tuning.eatSeconds;
    canteen.roads = roads;

    // The road comes in from its start, turns at the side of the room, and then has one point in
    // front of each food, in the order of kFoodX. Only those food points carry the flag.
    std::vector<RoadPoint> points{{kLineStart}, {{kHalfWidth - 0.4f, 0, kLineZ}}};
    for (const float x : kFoodX) points.push_back({{x, 0, kLineZ}, true});
    points.push_back({kLineEnd});
    game::CustomerRoad& line = AddRoad(roads, "Line", points);
    // Diners who find no seat wait at its end, for there is no road beyond.
    line.isLastRoad = false;
    // Switched off so that the limit from the tuning file on the next line is the one that counts.
    line.autoConfigMaxCustomerCount = false;
    line.maxCustomerCount = tuning.lineLength;
    // CanteenTuningFile has already checked that the shortest wait is above zero and no longer
    // than the longest.
    SpawnOn(line, Diner(), tuning.shortestWait, tuning.longestWait);
    canteen.line = line;

    auto& checkout = line.GetObject().AddComponent<game::CustomerCheckout>();
    checkout.id = "canteen";
    std::vector<game::CustomerRequestStoragePair> menu;
    for (size_t i = 0; i < kFoodCount; ++i) {
        // Equal minimum and maximum make every order exactly one portion of each food on the menu.
        menu.push_back({.customerRequestData = {.currency = Get(kFoods[i].currency), .amountMin = 1, .amountMax = 1},
                        .storagePair = {.storage = canteen.counters[i], .capacity = tuning.counterCapacity}});
    }
    // Every counter is given its food and room once, when the checkout is made.
    checkout.pairs = menu;
    line.customerCheckout = checkout;
    canteen.checkout = checkout;
    // Every station gets the handler, whichever opens next. The handlers outlive this function, so
    // menu and stations are captured as copies, while the checkout is a component in the scene and
    // is captured by reference.
    for (const auto& station : stations) {
        station->onOpened.AddAuthored(&checkout, [&checkout, menu, stations] { UpdateMenu(checkout, menu, stations); });
    }
}

}  // namespace

// Builds the kitchen from the stations to the line. canteen.popups must be set before the call,
// because SellRoom dereferences it, and canteen.producers and canteen.counters must be empty,
// because they are read by food index below.
void AddCanteenKitchen(CanteenLevel& canteen) {
    SceneObject& root = canteen.scene.Add("Kitchen");
    std::vector<engine::Ref<game::FoodStation>> stations;
    std::vector<engine::Ref<game::Building>> buildings;
    // Each pass adds one entry to every list, which keeps stations, producers and counters
    // parallel. The station comes first, as its counter's visibility depends on whether it is
    // unlocked.
    for (size_t i = 0; i < kFoodCount; ++i) {
        game::FoodStation& station = AddStation(canteen, root, i);
        stations.emplace_back(station);
        buildings.emplace_back(station);
        canteen.producers.emplace_back(station.producer);
        game::InputStorage& counter = AddCounter(canteen, i);
        canteen.counters.emplace_back(counter);
        // A counter is laid out once its station cooks.
        if (!station.isUnlocked) counter.GetObject().SetActive(false);
        // Opens the counter together with its station, the moment at which UpdateMenu also puts
        // the food on the menu.
        station.onOpened.AddAuthored(&counter, [&counter] { counter.GetObject().SetActive(true); });
    }
    // The sandwich comes after the apple, so that every order is the line's first foods.
    stations[2]->nextBuildings = {stations[3]};
    // Soup and hot dog are indexes 0 and 1, the two foods that are unlocked from the start.
    canteen.soupProducer = canteen.producers[0];
    canteen.hotDogProducer = canteen.producers[1];
    canteen.soupCounter = canteen.counters[0];
    canteen.hotDogCounter = canteen.counters[1];
    // Appended, so that buildings already in the canteen's list are kept.
    canteen.buildings.insert(canteen.buildings.end(), buildings.begin(), buildings.end());
    AddLine(canteen, stations);
}

}  // namespace content
