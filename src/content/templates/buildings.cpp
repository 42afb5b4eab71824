/*
 * Builds the machines of the laundry, from the chute through the washer to the ironing table, with
 * the items that price them and the manager over them. Each machine first gets its component and
 * then FurnishBuilding, which adds what a building has before it is bought: pay zone, cover and
 * collider. Only after that can AddOpenPart add the parts that show once it is open. The two
 * converters also pass through FurnishConverter, whose capacities the storages then read. Dirty
 * clothes become clean and then ironed, one machine's output being the next one's input.
 */
#include "content/templates/buildings.h"

#include "content/art/particles.h"
#include "content/art/props/laundry_props.h"
#include "content/art/ui_kit.h"
#include "content/art/ui_shapes.h"
#include "content/economy/currencies.h"
#include "content/economy/economy.h"
#include "content/flags.h"
#include "content/templates/carrying.h"
#include "content/templates/effects.h"
#include "content/templates/meshes.h"
#include "content/templates/storages.h"
#include "content/templates/zones.h"
#include "engine/animation/animator.h"
#include "engine/animation/animator_controller.h"
#include "engine/engine.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "foundation/events/event_listener.h"
#include "idle/buildings/building_manager.h"
#include "idle/buildings/converter.h"
#include "idle/buildings/opener.h"
#include "idle/buildings/producer.h"
#include "idle/economy/building_item.h"
#include "idle/economy/converter_data.h"
#include "presentation/panels/converter_canvas.h"
#include "presentation/widgets/lockable_image.h"

namespace content {
namespace {

using namespace currencies;
using namespace engine::when;
using engine::AnimationClip;
using engine::Ease;
using engine::kZero;
using engine::Playback;
using engine::SceneObject;
using engine::Vector3;

/// From a machine to the middle of its zones.
constexpr float kReach = 1.6f;
// Stations face the machine from kReach away, so in a station's own space kReach ahead leads back
// to the machine's line: 1.6 - 1.6 = 0. A pile here stands beside the machine and not out in
// front.
constexpr Vector3 kPallet{0, 0.16f, kReach};

/// For a storage, whose user faces the machine.
SceneObject& AddStation(game::Building& building, std::string name, float x) {
    return AddOpenPart(building, std::move(name), {x, 0, kReach}, 180);
}

/// Plays the effects each time the event is raised.
template <class... Args>
void PlayOn(engine::Event<Args...>& event, const effects::List& list) {
    // The lambda copies its ref to the effect. Callers pass a temporary list, so a reference into
    // it would dangle once the call returns.
    for (const auto& effect : list) event.AddAuthored(effect.Get(), [effect] { effect->PlayEffect(); });
}

// The recipe's asset is named after the pair alone, so it must hold nothing that differs between
// machines with the same pair. Load and duration therefore go on the machine.
void FurnishConverter(game::Converter& machine, std::string_view from, std::string_view to, int load, float seconds) {
    machine.converterData =
        engine::Assets::Define<game::ConverterData>(fmt::format("{}_to_{}", from, to), [&](game::ConverterData& data) {
            data.convertPairs = {{ItemTemplate(from), ItemTemplate(to)}};
        });
    machine.duration = seconds;
    machine.inputCapacity = load;
    // Workers empty the fullest pile first. Were this one to fill before it outgrows the chute's, they would be left
    // standing with their arms full for a machine that cannot start.
    machine.outputCapacity = 4 * load;

    // Sparkles that run only while this child is active. It starts hidden and is handed to the
    // machine's fxHandler through the ObjectFX.
    SceneObject& boost = machine.GetObject().AddChild("Boost", {0, 1.2f, 0});
    effects::WhileActive(boost, {effects::Particles(particles::Twinkle(boost))});
    boost.SetActive(false);
    auto& fx = machine.GetObject().AddComponent<game::ObjectFX>();
    fx.objects = {boost};
    machine.fxHandler.fxList = {fx};
}

/// A pip for each item of a load, over the bar of the wash.
game::ConverterCanvas& AddWasherSign(SceneObject& parent, int load) {
    SceneObject& billboard = AddBillboard(parent, "Sign", {0, 2.35f, 0});
    const auto canvas = kit::WorldCanvas(billboard, "Canvas", {150, 70}, 90);
    auto& sign = canvas.Add<game::ConverterCanvas>();

    const auto bar = kit::Bar(canvas, "Wash", palette::kWater, {140, 36}).At(kit::align::kBottom);
    sign.fillImages = {bar.fill};
    sign.capacityText = bar.label;

    const auto pips = kit::Row(canvas, "Load", kit::kTight).At(kit::align::kTop);
    // One pip per item, from the same `load` that sizes the input storage, so the sign and the
    // storage agree. A pip starts as a ring, with the dirty clothes' icon as its locked picture.
    for (int i = 0; i < load; ++i) {
        const auto pip = kit::Group(pips, "Pip").At(kit::align::kCenter).Size(28);
        auto& image = pip.Add<game::LockableImage>();
        image.changeSprite = true;
        image.lockedImage = Get(kDirtyClothes).icon;
        image.SetSprite(shapes::Ring());
        image.blocksTouches = false;
        sign.lockableImages.emplace_back(image);
    }
    return sign;
}

engine::ControllerPtr WasherController() {
    // A one-pose clip. It sets the door, the shaker, the load and the running effects even where
    // they are at rest, so that nothing from the wash lingers after a change of state.
    const auto still = [](std::string name, float doorYaw, bool isLoaded) {
        return AnimationClip(std::move(name), 1)
            .Turn("Door", {{0, {0, doorYaw, 0}}})
            .Turn("Shaker", {{0, kZero}})
            .Activate("Load", {{0, isLoaded}})
            .Activate("Running", {{0, false}})
            .Share();
    };
    // The load makes a full turn in 0.4 seconds, two and a half a second. The last shaker key
    // repeats the first, and 360 degrees look like 0, so the loop has no jump.
    const auto washing = AnimationClip("Washing", 0.4f, Playback::Loop)
                             .Turn("Door", {{0, kZero}})
                             .Turn("Load", {{0, kZero}, {0.4f, {0, 0, 360}, Ease::Linear}})
                             .Turn("Shaker", {{0, {0, 1, 1.2f}},
                                              {0.1f, {0, -1, -1.2f}},
                                              {0.2f, {0, -1, 1.2f}},
                                              {0.3f, {0, 1, -1.2f}},
                                              {0.4f, {0, 1, 1.2f}}})
                             .Activate("Load", {{0, true}})
                             .Activate("Running", {{0, true}})
                             .Share();

    auto controller = engine::AnimatorController::Create();
    controller->AddBool("HasPlayer");
    controller->AddBool("IsWorking");
    // When a wash ends the machine goes to Shut first, and from there to Open if the player is
    // still at it. States are named by string, even before they are added, so a renamed state must
    // be renamed in every To.
    controller->Base().Add(still("Shut", 0, false)).To("Washing", {Is("IsWorking")}).To("Open", {Is("HasPlayer")});
    controller->Base().Add(still("Open", 125, true)).To("Washing", {Is("IsWorking")}).To("Shut", {Not("HasPlayer")});
    controller->Base().Add(washing).To("Shut", {Not("IsWorking")});
    return controller;
}

engine::Animator& AddWasherModel(SceneObject& model) {
    using namespace props;
    // The clips find Shaker, Load, Door and Running by these names, so a child renamed here must
    // be renamed there too. Load and door hang below the shaker and shake with the body.
    SceneObject& shaker = model.AddChild("Shaker");
    AddMesh(shaker, WasherBody());
    AddMesh(shaker.AddChild("Load", kWasherPort + Vector3(0, 0, 0.03f)), WasherLoad());
    // Set off sideways by the door's radius, so that the object's origin lies on the rim of the
    // port and the door swings from its edge like a hinge.
    SceneObject& door = shaker.AddChild("Door", kWasherPort + Vector3(kWasherDoorRadius, 0, 0.06f));
    AddMesh(door, WasherDoor());
    AddMesh(door.AddChild("Glass"), WasherGlass())
        .SetMaterial(engine::MakeLitMaterial(palette::kWhite.WithAlpha(0.4f)));

    // Beside the shaker, so the bubbles do not shake. It starts off, and the Washing clip switches
    // it on.
    SceneObject& running = model.AddChild("Running", {0, kWasherSize.y, 0});
    effects::WhileActive(running,
                         {effects::Particles(particles::Bubbles(running)), effects::SoundLoop(running, "washer")});
    running.SetActive(false);
    return model.AddComponent<engine::Animator>(WasherController());
}

engine::ControllerPtr IronController() {
    const float top = props::kIroningTableSize.y;
    // At rest the iron is tipped 85 degrees at one end of the table, with its steam off.
    const auto resting = AnimationClip("Resting", 1)
                             .Move("Iron", {{0, {0.72f, top + 0.22f, 0}}})
                             .Turn("Iron", {{0, {0, 0, -85}}})
                             .Activate("Steam", {{0, false}})
                             .Share();
    // A stroke runs 0.55 along x in 0.35 seconds and back in the same time. The pressing clip ends
    // on its first pose, so the strokes join smoothly.
    const Vector3 from{0.3f, top + 0.16f, 0.05f}, to{-0.25f, top + 0.16f, -0.05f};
    const auto pressing = AnimationClip("Pressing", 0.7f, Playback::Loop)
                              .Move("Iron", {{0, from}, {0.35f, to, Ease::InOutSine}, {0.7f, from, Ease::InOutSine}})
                              .Turn("Iron", {{0, {0, 10, 0}}, {0.35f, {0, -10, 0}}, {0.7f, {0, 10, 0}}})
                              .Activate("Steam", {{0, true}})
                              .Share();

    auto controller = engine::AnimatorController::Create();
    controller->AddBool("HasCloth");
    controller->Base().Add(resting).To("Pressing", {Is("HasCloth")});
    controller->Base().Add(pressing).To("Resting", {Not("HasCloth")});
    return controller;
}

engine::Animator& AddIroningModel(SceneObject& model) {
    AddMesh(model, props::IroningTable());
    SceneObject& iron = model.AddChild("Iron");
    AddMesh(iron, props::Iron());
    // A child of the iron, so the steam follows the strokes. The clips switch it by name.
    SceneObject& steam = iron.AddChild("Steam", {-0.2f, 0.1f, 0});
    steam.GetTransform().SetLocalScale(Vector3(0.5f));
    effects::WhileActive(steam, {effects::Particles(particles::Smoke(steam, palette::kWhite))});
    steam.SetActive(false);
    return model.AddComponent<engine::Animator>(IronController());
}

}  // namespace

// The id both names the asset and is stored in the item. The price is in money.
game::BuildingItem& MachineItem(std::string_view id, int price) {
    return engine::Assets::Define<game::BuildingItem>(id, [&](game::BuildingItem& item) {
        item.id = id;
        item.cost = {.currency = Get(kMoney), .amount = price};
    });
}

// Starts as a plain machine's item and adds what only a producer needs. AddLaundryChute takes the
// storage's capacity from this item, so a chute's spec wants an item made here and not by
// MachineItem.
game::BuildingItem& ChuteItem(std::string_view id, int price, float period, int capacity) {
    game::BuildingItem& item = MachineItem(id, price);
    item.buildingType = game::BuildingType::Producer;
    item.produceItem.yieldResource = ItemTemplate(kDirtyClothes);
    item.produceDuration = period;
    item.outputCapacity = capacity;
    return item;
}

// Call it right after adding the building's component: AddOpenPart needs the object group made
// here.
void FurnishBuilding(game::Building& building, const BuildingSpec& spec, std::string_view icon, Vector3 size) {
    SceneObject& root = building.GetObject();
    root.AddComponent<game::DefaultOpener>().showItemDuration = 0.35f;
    building.buildingItem = spec.item;
    // An unlocked building counts as available, whatever the spec says of isAvailable.
    building.isAvailable = spec.isAvailable || spec.isUnlocked;
    building.isUnlocked = spec.isUnlocked;
    building.spendDuration = 1.2f;
    // The zone keeps 1.2 clear of the front face whatever the depth: a machine 1 deep has it at
    // 0.5 + 1.2 = 1.7.
    building.dropZone = AddPayZone(root.AddChild("PayZone", {0, 0, size.z / 2 + 1.2f}), icon);

    // Solid whether bought or not, so that the navigation mesh never changes and nobody is shut in.
    auto& block = root.AddComponent<engine::BoxCollider>();
    block.SetSize(size);
    // Raised by half the height, so the box stands on the floor: a height of 2 fills 0 to 2.
    block.SetCenter({0, size.y / 2, 0});
    SceneObject& cover = root.AddChild("Cover");
    AddMesh(cover, props::CoveredMachine(size));
    // The one group: the cover is there to hide, and the open list stays empty until AddOpenPart
    // fills it. This assigns the whole list, so running it after parts were added would drop them.
    building.buildingObjects = {{.openObjects = {}, .hideObjects = {cover}}};

    // A child of the root and not of the cover, so the effects can still play when the cover goes.
    SceneObject& party = root.AddChild("Opening", {0, size.y / 2, 0});
    PlayOn(building.onUnlocked, {effects::Particles(particles::Poof(party)),
                                 effects::Particles(particles::Confetti(root.AddChild("Confetti", {0, size.y, 0}))),
                                 effects::Sound(party, "unlock")});

    // All buildings furnished here listen on one shared channel, each through a listener of its
    // own.
    auto& levels = root.AddComponent<game::ObjectEventListener>();
    levels.gameEvent = channels::BuildingLevelUpgrade();
    levels.responseCallbacks.AddAuthored(&building, &game::Building::OnBuildingLevelUpgrade);
}

// Joins the part to the group that FurnishBuilding made; without that call at(0) has nothing to
// find. Position and yaw are in the building's own space.
SceneObject& AddOpenPart(game::Building& building, std::string name, Vector3 position, float yaw) {
    SceneObject& part = building.GetObject().AddChild(std::move(name), position, {0, yaw, 0});
    building.buildingObjects.at(0).openObjects.emplace_back(part);
    return part;
}

// The chute makes clothes from nothing, so it has an output but no input storage and needs no
// converter data.
game::Producer& AddLaundryChute(SceneObject& object, const BuildingSpec& spec) {
    auto& chute = object.AddComponent<game::Producer>();
    FurnishBuilding(chute, spec, "shirt", props::kChuteSize);
    AddMesh(AddOpenPart(chute, "Model"), props::LaundryChute());
    // Only a point where clothes come out, with nothing to see, so it need not be an open part.
    chute.resourcesSpawnPoint = object.AddChild("Mouth", props::kChuteMouth).GetTransform();
    chute.produceMethod = game::ProduceMethod::LocalMove;
    chute.outputStorage = AddOutputStorage(AddStation(chute, "Output", 0), {.currencies = {kDirtyClothes},
                                                                            .capacity = spec.item->outputCapacity,
                                                                            .pileAt = {0, 0.27f, kReach},
                                                                            .hasStand = false,
                                                                            .hasLabel = false});
    return chute;
}

game::Converter& AddWasher(SceneObject& object, const BuildingSpec& spec, int load, float seconds) {
    auto& washer = object.AddComponent<game::Converter>();
    FurnishBuilding(washer, spec, "🧼", props::kWasherSize);
    // Must come before the storages, because the output storage reads washer.outputCapacity, which
    // is set in here.
    FurnishConverter(washer, kDirtyClothes, kCleanClothes, load, seconds);

    SceneObject& model = AddOpenPart(washer, "Model");
    // The body is a level below the model, so the punch at the end of a wash moves the machine
    // while the sign, a child of the model, stays still.
    SceneObject& body = model.AddChild("Body");
    washer.animator = AddWasherModel(body);
    washer.converterCanvas = AddWasherSign(model, load);
    // Straight in front, with the pile drawn in towards the machine: 1.6 - 1.1 leaves it 0.5 from
    // the centre, at the front of the washer.
    washer.inputStorage = AddInputStorage(AddStation(washer, "Input", 0), {.currencies = {kDirtyClothes},
                                                                           .capacity = load,
                                                                           .pileAt = {0, 0.6f, kReach - 0.5f},
                                                                           .hasStand = false,
                                                                           .hasLabel = false});
    washer.inputStorage->doHide = true;
    washer.outputStorage = AddOutputStorage(AddStation(washer, "Output", -1.9f), {.currencies = {kCleanClothes},
                                                                                  .capacity = washer.outputCapacity,
                                                                                  .pileAt = kPallet,
                                                                                  .hasLabel = false,
                                                                                  .towers = {1, 2}});
    PlayOn(washer.onConverted, {effects::Punch(body, 0.1f), effects::Sound(body, "ding")});
    return washer;
}

// Built like the washer, but its input takes what the washer puts out, and it has no sign of its
// own.
game::WorkerConverter& AddIroningTable(SceneObject& object, const BuildingSpec& spec, int load, float secondsEach) {
    // Input and output stand this far to either side, 3.4 apart, while the washer takes its load
    // at the front.
    constexpr float kSide = 1.7f;
    auto& table = object.AddComponent<game::WorkerConverter>();
    FurnishBuilding(table, spec, "👔", props::kIroningTableSize);
    FurnishConverter(table, kCleanClothes, kIronedClothes, load, secondsEach);

    SceneObject& model = AddOpenPart(table, "Model");
    table.animator = AddIroningModel(model);
    // At the height of the table top.
    table.actionPoint = object.AddChild("ActionPoint", {0, props::kIroningTableSize.y, 0}).GetTransform();
    table.inputStorage = AddInputStorage(AddStation(table, "Input", kSide),
                                         {.currencies = {kCleanClothes}, .capacity = load, .pileAt = kPallet});
    table.outputStorage = AddOutputStorage(AddStation(table, "Output", -kSide), {.currencies = {kIronedClothes},
                                                                                 .capacity = table.outputCapacity,
                                                                                 .pileAt = kPallet,
                                                                                 .hasLabel = false,
                                                                                 .towers = {1, 2}});
    PlayOn(table.onConverted, {effects::Sound(model, "steam")});
    return table;
}

// Put it on a parent of the buildings: the work room boosts find the manager by climbing from a
// building through its parents, and would miss it elsewhere.
game::BuildingManager& AddBuildingManager(SceneObject& root, std::vector<engine::Ref<game::Building>> buildings) {
    auto& manager = root.AddComponent<game::BuildingManager>();
    manager.buildings = std::move(buildings);
    manager.allBuildingsUnlockedInvoker = flags::AddInvoker(root, "all_buildings_unlocked");
    return manager;
}

}  // namespace content
