/*
 * Puts together two rewards that lend a machine for a while, a floor-cleaning robot and a golden
 * washer, and the objects that a room holds for them. Both are built the same way: the item joins
 * the manager's list, AddBase() gives it conditions and flags, AddBody() gives it a pad with a
 * zone, and the machine is hung on the pad's model. What a machine shows only at work is listed in
 * its activityPack. Sign and popup come last, wired to the same refs.
 */
#include "content/shop/reward_machines.h"

#include <string>

#include "content/art/icons.h"
#include "content/art/palette.h"
#include "content/art/particles.h"
#include "content/art/props/laundry_props.h"
#include "content/art/props/reward_machine_props.h"
#include "content/art/ui_kit.h"
#include "content/economy/currencies.h"
#include "content/economy/upgrades.h"
#include "content/flags.h"
#include "content/scenes/prison/floor_plan.h"
#include "content/screens/hud.h"
#include "content/shop/reward_parts.h"
#include "content/shop/reward_popup.h"
#include "content/templates/carrying.h"
#include "content/templates/effects.h"
#include "content/templates/meshes.h"
#include "content/templates/storages.h"
#include "engine/navigation/nav_agent.h"
#include "engine/physics/painting.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/tween/tween.h"
#include "foundation/movement/navmesh_movement_controller.h"
#include "foundation/timers/timer_element.h"
#include "foundation/utilities/slot_controller.h"
#include "idle/economy/converter_data.h"
#include "idle/storages/input_storage.h"
#include "idle/storages/output_storage.h"
#include "presentation/effects/main_fx.h"
#include "presentation/panels/converter_canvas.h"
#include "shop/rewards/props/converter_prop.h"
#include "shop/rewards/props/dyson.h"
#include "shop/rewards/props/gold_laundry_machine_reward_world.h"
#include "shop/rewards/reward_manager.h"
#include "shop/rewards/reward_refs.h"
#include "shop/rewards/world/scale_display.h"

namespace content {
namespace {

using namespace palette;
using engine::SceneObject;
using engine::Vector3;
namespace align = kit::align;

// A reward's id keys its remote record and conditions and its saved counts.
constexpr char kRobotId[] = "dyson";
constexpr char kGoldMachineId[] = "gold_laundry_machine";
/// As much as a new player carries, washed in a fraction of the washers' time.
constexpr int kGoldLoad = 3;

// `parent` lies under the pad's model, so the robot sways with the pad and takes its scale: the
// shell's 1.4 under a pad at 0.75 comes to 1.05. `workPlace` hangs from the item itself, outside
// the body, and is free of both.
game::DysonRobotBrain& AddRobot(SceneObject& parent, engine::Ref<engine::Transform> workPlace) {
    SceneObject& object = parent.AddChild("CleaningRobot");
    auto& robot = object.AddComponent<game::DysonRobotBrain>();
    robot.showParent = workPlace;
    robot.hideScale = 1.2f;
    SceneObject& timer = object.AddChild("MinimumTime");
    robot.timer = timer.AddComponent<game::TimerElement>();

    auto& agent = object.AddComponent<engine::NavAgent>();
    agent.agentType = plan::kMopAgentType;
    agent.radius = 0.45f;
    robot.movement = object.AddComponent<game::NavmeshMovementController>();
    robot.movement->agent = agent;

    SceneObject& body = object.AddChild("Body");
    robot.model = body.GetTransform();
    SceneObject& shell = body.AddChild("Shell");
    shell.GetTransform().SetLocalScale(engine::Vector3(1.4f));
    AddMesh(shell, props::CleaningRobot());
    for (const float x : {-0.34f, 0.34f}) {
        SceneObject& brush = shell.AddChild("SideBrush", {x, 0.03f, 0.34f});
        AddMesh(brush, props::RobotSideBrush());
        // The brush at x = -0.34 turns by 360 degrees and the other by -360, against each other. A
        // full turn ends where it began, so it needs Beyond360 to move at all, and the linear ease
        // keeps the speed even where one loop meets the next.
        engine::tween::LocalRotate(brush.GetTransform(), {0, x < 0 ? 360.0f : -360.0f, 0}, 0.5f,
                                   engine::Turn::Beyond360)
            .Ease(engine::Ease::Linear)
            .Loops(engine::Tween::kForever);
    }
    // The brush that cleans, with the bubbles of its work.
    SceneObject& brush = object.AddChild("Brush", {0, 0.05f, 0});
    robot.paintSphere = brush.AddComponent<engine::PaintSphere>();
    particles::Bubbles(brush).playOnEnable = true;
    // It works with a light on its back and a sparkle; it leaves in a puff.
    SceneObject& working = body.AddChild("Working", {0, 0.45f, 0});
    particles::Twinkle(working, kTeal).playOnEnable = true;
    working.SetActive(false);
    robot.activityPack.objectToggles.push_back({{working}, {}});
    robot.particle = particles::Poof(object.AddChild("Leave", {0, 0.3f, 0}));
    return robot;
}

// The washer's own progress bar, apart from the board that offers the reward. The canvas is
// returned so that the washer can both drive it and list its object among those to toggle.
game::ConverterCanvas& AddMachineSign(SceneObject& parent) {
    SceneObject& billboard = AddBillboard(parent, "Sign", {0, 2.7f, 0});
    const auto canvas = kit::WorldCanvas(billboard, "Canvas", {150, 40}, 90);
    auto& sign = canvas.Add<game::ConverterCanvas>();
    const auto bar = kit::Bar(canvas, "Wash", kGold, {150, 36}).At(align::kCenter);
    sign.fillImages = {bar.fill};
    sign.capacityText = bar.label;
    return sign;
}

/// The golden washer with its storages: the dirty pile before it, the clean one beside that, along +X.
game::ConverterProp& AddGoldWasher(SceneObject& parent, engine::Ref<engine::Transform> workPlace) {
    using namespace currencies;
    SceneObject& object = parent.AddChild("GoldWasher");
    auto& prop = object.AddComponent<game::ConverterProp>();
    prop.showParent = workPlace;
    prop.hideScale = 0.55f;
    prop.timer = object.AddChild("MinimumTime").AddComponent<game::TimerElement>();
    // The display is given `panel`, which holds the machine alone. The stations hang from `object`
    // beside it and stay out of what the display does.
    auto& display = object.AddComponent<game::ScaleDisplay>();
    prop.display = display;
    SceneObject& panel = object.AddChild("Panel");
    display.panel = panel;
    display.showDuration = 0.4f;

    auto& machine = panel.AddChild("Machine").AddComponent<game::ConverterGoldMachine>();
    prop.machine = machine;
    machine.converterData = engine::Assets::Define<game::ConverterData>(
        fmt::format("{}_to_{}", kDirtyClothes, kCleanClothes), [](game::ConverterData& data) {
            data.convertPairs = {{ItemTemplate(kDirtyClothes), ItemTemplate(kCleanClothes)}};
        });
    machine.inputCapacity = kGoldLoad;
    // Room for 4 * 3 = 12 clean pieces, four times the input, so washing can go on before anyone
    // collects. The output storage below reads its capacity from this field, so it must be set
    // first.
    machine.outputCapacity = 4 * kGoldLoad;

    SceneObject& model = machine.GetObject().AddChild("Model");
    AddMesh(model, props::GoldWasherBody());
    // The door's origin is at the port's rim, one radius along +X, and not at its centre. It
    // stands 0.06 out against the load's 0.03, which keeps the load behind the glass.
    SceneObject& door = model.AddChild("Door", props::kWasherPort + Vector3(props::kWasherDoorRadius, 0, 0.06f));
    AddMesh(door, props::WasherDoor());
    AddMesh(door.AddChild("Glass"), props::WasherGlass()).SetMaterial(engine::MakeLitMaterial(kWhite.WithAlpha(0.4f)));
    SceneObject& load = model.AddChild("Load", props::kWasherPort + Vector3(0, 0, 0.03f));
    AddMesh(load, props::WasherLoad());
    engine::tween::LocalRotate(load.GetTransform(), {0, 0, 360}, 0.5f, engine::Turn::Beyond360)
        .Ease(engine::Ease::Linear)
        .Loops(engine::Tween::kForever);
    // The tween loops for ever, so the load is shown and hidden rather than started and stopped.
    load.SetActive(false);

    // While it washes: the load turns, bubbles rise and it sparkles.
    SceneObject& running = model.AddChild("Running", {0, props::kWasherSize.y + 0.3f, 0});
    // The three effects follow the active state of one object, so switching `running` starts and
    // stops them together.
    effects::WhileActive(running,
                         {effects::Particles(particles::Bubbles(running)), effects::SoundLoop(running, "washer"),
                          effects::Particles(particles::Twinkle(running, palette::kGold))});
    running.SetActive(false);
    auto& fx = machine.GetObject().AddComponent<game::ObjectFX>();
    fx.objects = {running, load};
    machine.fxHandler.fxList = {fx};
    machine.converterCanvas = AddMachineSign(model);

    // The storages work only once it is claimed.
    SceneObject& stations = object.AddChild("Stations");
    // Turned by 180 degrees, the storage faces back to the washer: a pile 1.1 ahead of it lands at
    // z = 1.6 - 1.1 = 0.5, just in front of the machine's middle.
    machine.inputStorage =
        AddInputStorage(stations.AddChild("Input", {0, 0, 1.6f}, {0, 180, 0}), {.currencies = {kDirtyClothes},
                                                                                .capacity = kGoldLoad,
                                                                                .pileAt = {0, 0.6f, 1.1f},
                                                                                .hasStand = false,
                                                                                .hasLabel = false});
    machine.inputStorage->doHide = true;
    machine.outputStorage =
        AddOutputStorage(stations.AddChild("Output", {1.9f, 0, 1.6f}, {0, 180, 0}),
                         {.currencies = {kCleanClothes}, .capacity = machine.outputCapacity, .towers = {1, 2}});
    // The player's alone: the helpers keep to the laundry's own machines, which outlast it.
    machine.inputStorage->accessManager = false;
    machine.outputStorage->accessManager = false;
    stations.SetActive(false);
    prop.activityPack.objectToggles.push_back({{stations, machine.converterCanvas->GetObject()}, {}});
    return prop;
}

}  // namespace

// With the id "dyson", AddBase() names the flags "dyson_shown", "dyson_working" and
// "dyson_claims". Either level is enough for the offer, as the two stand in `anyConditions`, while
// the absence of "dyson_working" is required in both.
void AddCleaningRobot(SceneObject& rewards, game::RewardManager& manager, const Hud& hud) {
    SceneObject& item = rewards.AddChild("CleaningRobotReward");
    auto& reward = item.AddComponent<game::DysonRewardWorld>();
    manager.rewardItems.push_back(reward);
    // Only where it can work, and not while it works.
    game::RewardBaseRefs& refs = AddBase(
        item, reward,
        {.id = kRobotId, .anyConditions = {flags::Held("level_dig"), flags::Held("level_dig2")}, .works = true});

    const Body body = AddBody(item, "CleaningRobot", "🤖", props::OfferPad(kTeal), 0.75f, kTeal);
    reward.worldRefs = *body.refs;
    body.refs->scaleDisplay = *body.display;
    // It sets off from where it was offered.
    engine::Ref<engine::Transform> workPlace = item.AddChild("WorkPlace").GetTransform();
    // body.model is set because AddBody() was given a mesh. A body whose look places its own model
    // returns null there, and could not be used this way.
    game::DysonRobotBrain& robot = AddRobot(body.model->AddChild("Rest", {0, 0.05f, 0}), workPlace);
    reward.dysonRobotBrain = robot;
    // A board with a title does not touch refs.uiRefs, so it can be made before the popup. One
    // that shows the value needs the popup first.
    AddRewardSign(*body.shown, refs, "🤖", kTeal, 2.4f, 250, "Robot!");
    refs.uiRefs = AddRewardPopup(hud.popups, "CleaningRobot", "🤖", kTeal);
}

// Built in the same steps as the cleaning robot. A single entry in `anyConditions` acts as a plain
// requirement, so the washer is offered only in the laundry level, and only while
// "gold_laundry_machine_working" is absent.
void AddGoldLaundryMachine(SceneObject& rewards, game::RewardManager& manager, const Hud& hud) {
    SceneObject& item = rewards.AddChild("GoldLaundryMachineReward");
    auto& reward = item.AddComponent<game::GoldLaundryMachineRewardWorld>();
    manager.rewardItems.push_back(reward);
    game::RewardBaseRefs& refs =
        AddBase(item, reward, {.id = kGoldMachineId, .anyConditions = {flags::Held("level_laundry")}, .works = true});

    const Body body = AddBody(item, "GoldLaundryMachine", "shirt", props::OfferPad(kGold), 0.8f, kGold);
    reward.worldRefs = *body.refs;
    body.refs->scaleDisplay = *body.display;
    // The item is moved to the level's gold-machine point when claimed, and the machine with it.
    engine::Ref<engine::Transform> workPlace = item.AddChild("WorkPlace").GetTransform();
    reward.prop = AddGoldWasher(body.model->AddChild("Rest", {0, 0.05f, 0}), workPlace);
    AddRewardSign(*body.shown, refs, "shirt", kGold, 3.0f, 250, "Gold washer!");
    refs.uiRefs = AddRewardPopup(hud.popups, "GoldLaundryMachine", "shirt", kGold);
}

// The slots keep the order of `places`, each taken relative to `parent`. An empty list still gives
// a controller, with no slot in it.
void AddCleaningRobotPoints(SceneObject& parent, const std::vector<Vector3>& places) {
    SceneObject& object = parent.AddChild("CleaningRobotPoints");
    auto& slots = object.AddComponent<game::SlotController>();
    for (const Vector3& place : places)
        slots.slots.push_back(object.AddChild("Point", place).AddComponent<game::BaseSlot>());
    object.AddComponent<game::DysonRobotPointController>().slotController = slots;
}

// The setter holds no reference to the reward. The shared id alone ties them, so the two can be
// built apart, but both must keep to the same constant.
void AddGoldMachineSetter(SceneObject& parent) {
    auto& setter = parent.AddChild("GoldMachineEffect").AddComponent<game::GoldMachineEffectSetter>();
    setter.idHolder = Id(kGoldMachineId);
}

}  // namespace content
