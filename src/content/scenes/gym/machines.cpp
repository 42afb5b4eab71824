// The gym's machines: where a trainee stands and trains on each, what he asks for, what he puts on, and the prices of
// those that are sold.

#include <fmt/format.h>

#include "content/art/character/clips.h"
#include "content/art/palette.h"
#include "content/art/particles.h"
#include "content/art/props/gym_props.h"
#include "content/art/props/training_props.h"
#include "content/art/props/yard_props.h"
#include "content/art/ui_kit.h"
#include "content/characters/model.h"
#include "content/economy/currencies.h"
#include "content/scenes/gym/gym.h"
#include "content/scenes/gym/gym_plan.h"
#include "content/scenes/gym/tuning.h"
#include "content/templates/buildings.h"
#include "content/templates/carrying.h"
#include "content/templates/effects.h"
#include "content/templates/meshes.h"
#include "content/templates/storages.h"
#include "content/templates/training_stations.h"
#include "engine/engine.h"
#include "engine/render/mesh_renderer.h"
#include "foundation/transform_ids/transform_id_finder.h"
#include "foundation/transform_ids/transform_transfer_item.h"
#include "idle/buildings/building.h"
#include "idle/economy/building_item.h"
#include "idle/storages/input_storage.h"
#include "idle/storages/storage_ui.h"
#include "minigames/daily_training/daily_quest_item.h"
#include "minigames/daily_training/work_item_property.h"
#include "quests/gym/gym_work_item.h"

namespace content {
namespace {

using namespace gym_plan;
using engine::SceneObject;
using engine::Vector2;

constexpr Vector2 kZoneSize{1.5f, 1.1f};

/// One kind of machine, in its own space: it faces +Z, towards the camera.
struct Kind {
    const char* name;
    engine::MeshPtr (*mesh)();
    Vector3 size;
    const char* currency;
    int GymTuning::*count;
    /// The exercise, and its "...Rest" pose while waiting.
    const char* exercise;
    plan::Place train;
    /// Where the trainee walks to before he gets on.
    Vector3 stand;
    /// Where the player leaves what is asked for.
    Vector3 zone;
    std::vector<std::string> equipment;
    bool equipAtStart;
};

const Kind& KindOf(Machine machine) {
    static const Kind kinds[] = {
        {"Bench",
         props::GymPressBench,
         {0.9f, 1.1f, 1.6f},
         currencies::kDumbbell,
         &GymTuning::dumbbells,
         "BenchPress",
         {{0, 0, 0}, 0},
         {0.85f, 0, 0.6f},
         {0, 0, 1.7f},
         {"gym_dumbbell_left", "gym_dumbbell_right"},
         false},
        {"Treadmill",
         props::Treadmill,
         {0.9f, 1.3f, 1.8f},
         currencies::kWater,
         &GymTuning::water,
         "Treadmill",
         {{0, 0.17f, 0.15f}, 180},
         {0.9f, 0, 0.8f},
         {0, 0, 1.75f},
         {"gym_headband"},
         true},
        {"Bag",
         props::PunchBag,
         {0.7f, 2.1f, 1.2f},
         currencies::kGloves,
         &GymTuning::gloves,
         "Boxing",
         {{0.9f, 0, 0}, -90},
         {1.3f, 0, 0.8f},
         {-0.1f, 0, 1.45f},
         {"gym_glove_left", "gym_glove_right"},
         false},
        {"PullUp",
         props::GymPullUpFrame,
         {1.6f, 2.3f, 0.6f},
         currencies::kGloves,
         &GymTuning::gloves,
         "PullUps",
         {{0, 0, -0.14f}, 0},
         {1.1f, 0, 0.7f},
         {0, 0, 1.45f},
         {"gym_glove_left", "gym_glove_right"},
         true},
    };
    return kinds[static_cast<int>(machine)];
}

/// The pile of what the trainee asks for, on the mat before the machine.
game::InputStorage& AddRequestStorage(SceneObject& part, const Kind& kind) {
    SceneObject& object = part.AddChild("Needs", kind.zone);
    auto& storage = object.AddComponent<game::InputStorage>();
    // The player brings everything: no worker fetches for the machines.
    storage.accessManager = false;
    storage.capacity = 0;
    storage.currencies = {currencies::Get(kind.currency)};
    storage.maxVisiualyStack = 6;

    AddStorageZone(storage, kZoneSize);
    storage.slots = {object.AddChild("Slot", {0.45f, 0.05f, 0}).GetTransform()};
    AddFloorMarker(object, kZoneSize, palette::kBlue, FloorArrow::In);
    return storage;
}

/// Over the machine, the count of what is still asked for.
void AddRequestBoard(SceneObject& part, game::InputStorage& storage, float height) {
    SceneObject& sign = AddBillboard(part, "Request", {0, height, 0.3f});
    const auto canvas = kit::WorldCanvas(sign, "Canvas", {200, 60}, 110);
    const auto row = kit::Row(canvas, "Row", kit::kSmall).At(kit::align::kCenter);
    auto& shown = sign.AddComponent<game::CapacityListenerActivityHandler>();
    const auto counter = kit::Counter(row, "Count", "money");
    counter.icon->SetSprite(storage.currencies.at(0)->icon);
    auto& listener = counter.Add<game::StorageCapacityListener>();
    listener.storage = storage;
    listener.amountText = counter.label;
    shown.capacityListeners.emplace_back(listener);
}

/// The treadmill's belt, textured so that it can scroll back under the runner while he trains.
void AddBelt(SceneObject& part, game::DailyQuestItem& station) {
    SceneObject& belt = part.AddChild("Belt");
    engine::MeshRenderer& surface = AddMesh(belt, props::GymTreadmillBelt());
    surface.castShadows = false;
    surface.SetMaterial(engine::MakeLitMaterial(engine::kWhite, props::BeltTexture()));
    auto& scroller = belt.AddComponent<game::TextureOffsetSetter>();
    scroller.meshRenderer = surface;
    // The runner faces -Z: the ribs run towards +Z, a rib's length every few frames.
    scroller.speed = {0, -0.11f};
    station.property.properties.emplace_back(scroller);
}

game::WorkClipContainer ClipsOf(const Kind& kind) {
    return {.idle = CharacterClip(fmt::format("{}Rest", kind.exercise)), .work = CharacterClip(kind.exercise)};
}

game::GymWorkItem& AddMachine(GymLevel& gym, SceneObject& root, size_t index) {
    const GymTuning& tuning = GymTuningFile();
    const MachinePlace& place = kMachines[index];
    const Kind& kind = KindOf(place.kind);
    SceneObject& object = root.AddChild(fmt::format("{}{}", kind.name, index + 1), place.at);
    auto& building = object.AddComponent<game::Building>();
    FurnishBuilding(building, {.item = GymMachineItem(index), .isAvailable = index == 1, .isUnlocked = index == 0},
                    "strength", kind.size);
    gym.buildings.emplace_back(building);

    // Where the trainee stands and trains stays put while the machine grows into place once bought.
    SceneObject& spots = object.AddChild("Spots");
    auto& station = spots.AddComponent<game::DailyQuestItem>();
    station.id = GymMachineItem(index).id;
    training::AddWorkPoints(station.property, spots, kind.stand, "Train", kind.train.position, kind.train.yaw);

    SceneObject& part = AddOpenPart(building, "Gym");
    AddMesh(part.AddChild("Model"), kind.mesh());
    if (place.kind == Machine::Treadmill) AddBelt(part, station);
    auto& machine = part.AddComponent<game::GymWorkItem>();
    machine.item = station;
    game::InputStorage& requests = AddRequestStorage(part, kind);
    machine.storage = requests;
    machine.desiredItemCount = tuning.*kind.count;
    machine.itemIds = kind.equipment;
    machine.equipItem = true;
    machine.equipItemAtStart = kind.equipAtStart;
    machine.currencySpawner = gym.moneyPile;
    machine.clipContainers = {ClipsOf(kind)};
    machine.exitPoint = gym.scene.Add(fmt::format("{}{}Exit", kind.name, index + 1), kPassageEnd).GetTransform();
    machine.tutorialPoint = part.AddChild("TutorialPoint", kind.zone + Vector3(0, 0.4f, 0)).GetTransform();
    machine.data.id = GymMachineItem(index).id;
    machine.data.workDuration = tuning.machines[index].workSeconds;
    AddRequestBoard(part, requests, kind.size.y + 0.7f);

    // A twinkle and a pop when everything has come, sweat and a grunt while he trains.
    const Vector3 train = kind.train.position;
    auto& ready = particles::Twinkle(part.AddChild("Ready", train + Vector3(0, 1.2f, 0)), palette::kGold);
    machine.readyEffects.effects = {effects::Particles(ready), effects::Sound(part, "pop")};
    auto& sweat = particles::Sweat(part.AddChild("Sweat", train + Vector3(0, 1.5f, 0)));
    machine.workEffects.effects = {effects::Particles(sweat), effects::Sound(part, "grunt_1")};
    return machine;
}

/// What trainees put on, each at its anchor on the body.
engine::Template& Equipment(std::string id, std::string anchor, engine::MeshPtr (*mesh)(), Vector3 offset) {
    return engine::Template::Define(fmt::format("GymEquipment_{}", id), [=](SceneObject& root) {
        root.AddComponent<game::TransformTransferItem>().ids = {{id, anchor}};
        AddMesh(root.AddChild("Model", offset), mesh()).castShadows = false;
    });
}

}  // namespace

void AddGymEquipmentTemplates(game::TransformIdFinder& finder) {
    for (engine::Template* made : {&Equipment("gym_dumbbell_left", kLeftHandAnchor, props::HeldDumbbell, {0, 0, 0}),
                                   &Equipment("gym_dumbbell_right", kRightHandAnchor, props::HeldDumbbell, {0, 0, 0}),
                                   &Equipment("gym_glove_left", kLeftHandAnchor, props::HeldGlove, {0, 0, 0}),
                                   &Equipment("gym_glove_right", kRightHandAnchor, props::HeldGlove, {0, 0, 0}),
                                   &Equipment("gym_headband", kHeadAnchor, props::Headband, {0, 0.12f, 0})}) {
        finder.items.emplace_back(*made);
    }
}

void AddGymMachines(GymLevel& gym) {
    SceneObject& root = gym.scene.Add("Machines");
    for (size_t i = 0; i < kMachineCount; ++i) gym.machines.emplace_back(AddMachine(gym, root, i));
    for (size_t i = 1; i + 1 < gym.buildings.size(); ++i) gym.buildings[i]->nextBuildings = {gym.buildings[i + 1]};
    AddBuildingManager(root, gym.buildings);
}

}  // namespace content
