#include "content/scenes/dig/day_work.h"

#include <map>

#include "content/art/particles.h"
#include "content/art/props/mop_props.h"
#include "content/art/sounds.h"
#include "content/flags.h"
#include "content/scenes/dig.h"
#include "content/scenes/dig/cameras.h"
#include "content/shop/reward_machines.h"
#include "content/shop/rewards.h"
#include "content/templates/cameras.h"
#include "content/templates/effects.h"
#include "content/templates/meshes.h"
#include "content/templates/quest_signs.h"
#include "content/templates/storages.h"
#include "content/templates/zones.h"
#include "engine/audio/audio_source.h"
#include "engine/engine.h"
#include "engine/navigation/nav_agent.h"
#include "engine/physics/collider.h"
#include "engine/physics/painting.h"
#include "engine/render/line_renderer.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "idle/zones/custom_zone_duration_setter.h"
#include "presentation/camera/camera_order.h"
#include "presentation/levels/map_change_point.h"
#include "presentation/levels/player_spawn_point_controller.h"
#include "prison/money/currency_spawner.h"
#include "prison/player/player_brain.h"
#include "quests/core/quest_controller.h"
#include "quests/core/quest_guides.h"
#include "quests/mop/mop_area.h"
#include "quests/mop/mop_machine.h"
#include "quests/mop/mop_zone.h"
#include "shop/rewards/reward_point.h"

namespace content {
namespace {

using engine::SceneObject;
using engine::Vector3;
using game::QuestType;

/// The brush's radius before any upgrade.
constexpr float kBrushRadius = 0.55f;

/// Answers its brush.
engine::Transform& AddMachineModel(SceneObject& object) {
    AddMesh(object, props::MopMachine());
    SceneObject& brush = object.AddChild("Brush", props::kMopBrush);
    brush.GetTransform().SetLocalScale({kBrushRadius, 1, kBrushRadius});
    AddMesh(brush, props::MopBrush());
    return brush.GetTransform();
}

game::MopMachine& AddMachine(SceneObject& root) {
    SceneObject& object = root.AddChild("MopMachine");
    object.SetActive(false);
    auto& machine = object.AddComponent<game::MopMachine>();
    machine.forwardSpeed = 3.2f;
    machine.maxDegreeDelta = 1080;
    machine.acceleration = 14;
    machine.deceleration = 12;
    machine.turnSpeed = 0.5f;
    machine.slowPercentageWhileTurn = -0.6f;
    machine.multiplier = kBrushRadius;

    machine.agent = object.AddComponent<engine::NavAgent>();
    machine.agent->agentType = plan::kMopAgentType;
    machine.agent->updateRotation = false;

    machine.soundDependency = object;
    machine.source = object.AddComponent<engine::AudioSource>();
    machine.source->clip = SoundClip("mop_engine");
    machine.source->volume = 0;
    machine.source->loop = machine.source->playOnEnable = true;

    engine::Transform& brush = AddMachineModel(object.AddChild("Model"));
    engine::tween::LocalRotate(brush, {0, 360, 0}, 0.6f, engine::Turn::Beyond360)
        .Ease(engine::Ease::Linear)
        .Loops(engine::Tween::kForever);

    SceneObject& head = object.AddChild("Cleaner", props::kMopBrush);
    machine.cleaner = head.AddComponent<engine::PaintSphere>();
    particles::Bubbles(head).playOnEnable = true;
    particles::Twinkle(object.AddChild("Gleam", {0, 0.1f, -0.7f}), palette::kWhite).playOnEnable = true;
    return machine;
}

game::MopZone& AddPickUp(SceneObject& root, game::MopMachine& machine) {
    SceneObject& object = root.AddChild("MopZone");
    object.GetTransform().SetPosition(plan::kMopPickUp);
    auto& zone = object.AddComponent<game::MopZone>();
    zone.backGround = FurnishWaitZone(zone, {.icon = "broom", .duration = 0.6f});
    zone.trigger->SetEnabled(false);
    zone.zoneUI.availableImage->GetObject().SetActive(false);
    zone.mopStateInvoker = flags::AddInvoker(object, "mopping");

    // It waits beside the disc, heading along the floor's edge.
    SceneObject& model = object.AddChild("ParkedMachine", {0.4f, 0, 0}, {0, 90, 0});
    AddMachineModel(model);
    zone.model = model;

    // The machine stays where the last floor was finished, and the player is put wherever it is.
    zone.onAvailable.AddAuthored(&machine, [&machine, &parked = model.GetTransform()] {
        machine.speed = 0;
        machine.GetTransform().SetPositionAndRotation(parked.Position(), parked.Rotation());
    });
    return zone;
}

engine::MeshRenderer& AddFloorLayer(SceneObject& object, engine::MaterialPtr material, int order) {
    const Vector3 size = plan::kMopFloor.Size();
    auto& renderer = AddMesh(object, engine::MakePlaneMesh({size.x, size.z}));
    // Under everything else that is see-through: zones, shadows, arrows.
    material->renderQueue = engine::Material::kTransparentQueue - 10 + order;
    renderer.SetMaterial(std::move(material));
    return renderer;
}

void AddDirt(game::MopArea& area) {
    SceneObject& dirt = area.GetObject().AddChild("Dirt", {0, 0.02f, 0});
    const engine::MaterialPtr grime = engine::MakeLitMaterial();
    grime->blend = engine::Blend::Transparent;
    AddFloorLayer(dirt, grime, 0);

    auto& layer = dirt.AddComponent<engine::PaintableTexture>();
    layer.size = {plan::kMopFloor.Size().x, plan::kMopFloor.Size().z};
    layer.pattern = props::FloorGrime();
    layer.resolution = layer.pattern->Width();
    area.floorDirtTexture = layer;
    area.floorDirtFade = dirt.AddComponent<engine::GradualFade>();
    area.changeCounter = dirt.AddComponent<engine::ChangeCounter>();
    area.changeCounter->SetEnabled(false);
}

void AddShine(game::MopArea& area) {
    SceneObject& shine = area.GetObject().AddChild("Shine", {0, 0.03f, 0});
    // Black adds nothing, so only the band of light shows.
    const engine::MaterialPtr light = engine::MakeUnlitMaterial({0, 0, 0, 1});
    light->blend = engine::Blend::Additive;
    area.shineRenderer = AddFloorLayer(shine, light, 1);
    area.shineDuration = 1.6f;

    auto& confetti = effects::Burst(shine, "confetti");
    game::MopZone::OnMopStateChanged.AddAuthored(&confetti, [&confetti](bool isTaken) {
        if (!isTaken) confetti.PlayEffect();
    });
}

/// The cleaning robot is offered on the floor's side by the yard's walk, where the camera sees it. It drives up and
/// down the floor in lanes a little narrower than its brush: its points lie closer along a lane than across, so the
/// nearest is always the next on the same lane until it ends.
void AddRobotRoom(DigLevel& dig, SceneObject& floor) {
    const float edge = plan::kZoneWidth / 2 - 0.9f;
    SceneObject& rewards = floor.AddChild("Rewards");
    const std::vector<Vector3> places{{-edge, 0, edge}, {-edge, 0, 0.4f}};
    if (dig.rewardPoints) {
        AddRewardPoints(*dig.rewardPoints, rewards.AddChild("RewardPoints"), places);
    } else {
        dig.rewardPoints = AddRewardPoints(rewards, places);
    }

    constexpr int kLanes = 7;
    constexpr int kStops = 8;
    const float reach = plan::kZoneWidth / 2 - 0.5f;
    std::vector<Vector3> points;
    for (int lane = 0; lane < kLanes; ++lane) {
        const float x = -reach + 2 * reach * static_cast<float>(lane) / (kLanes - 1);
        for (int stop = 0; stop < kStops; ++stop) {
            points.push_back({x, 0, -reach + 2 * reach * static_cast<float>(stop) / (kStops - 1)});
        }
    }
    AddCleaningRobotPoints(floor, points);
}

/// While the player mops, the camera stands over the middle of the floor, which it holds whole, rather than follow
/// him: following him to and fro would sweep the sign past the edges of the screen and under the buttons down either
/// side.
void AddMopView(SceneObject& floor) {
    auto& camera = AddVirtualCamera(floor.AddChild("MopCamera"), floor.GetTransform(), SpecOf(plan::kYardView),
                                    -game::CameraOrder::CustomCameraOrder);
    effects::While(floor, {flags::Held("mopping")}, {effects::TakeView(camera, game::CameraOrder::CustomCameraOrder)});
}

void AddMopFloor(DigLevel& dig) {
    SceneObject& root = dig.scene.Add("MopFloor", plan::kMopFloor.Center());
    root.AddComponent<game::MopController>();
    auto& area = root.AddComponent<game::MopArea>();
    area.type = QuestType::Mop;
    area.gameStateInvoker = flags::AddInvoker(root, "mop_quest");
    AddDirt(area);
    AddShine(area);

    dig.player->mopMachine = AddMachine(root);
    area.mopZone = AddPickUp(root, *dig.player->mopMachine);
    area.currencySpawner = AddLooseMoneyPile(root.AddChild("MopMoney"), dig.IsSecond() ? "mop_dig2" : "mop_dig");

    // Over the walk before the cells, a little right of the floor's middle as the cameras see it. Nearer the floor, the
    // cell's view left its bar under the banner; further left, it went under the skip offer or the HUD's column.
    auto& sign = root.AddChild("MopSign", {-1.0f, 0.9f, -plan::kZoneWidth / 2 - 2.5f}).AddComponent<game::MopCanvas>();
    FurnishQuestSign(sign, QuestType::Mop);
    // The guards' round passes between it and the camera, and must not hide how far the floor is done.
    sign.GetComponentInChildren<engine::Canvas>(engine::Inactive::Include)->alwaysOnTop = true;
    area.mopZone->onAvailable.AddAuthored(&sign, &game::MopCanvas::OnSetDirty);
    AddMopView(root);

    dig.references.questItems.emplace_back(area);
    dig.mop = area;
    AddRobotRoom(dig, root);
}

void AddWorkDoor(DigLevel& dig, plan::WorkRoom room, std::string name, game::SceneType to, std::string_view icon,
                 std::vector<QuestType> quests) {
    auto& door =
        AddMapChangePoint(dig.scene.Add(std::move(name), plan::DoorwayTo(room).entrance), to, icon, std::move(quests));
    // Longer on the mop machine, which may come to rest in a doorway in the middle of its job.
    auto& duration = door.GetObject().AddComponent<game::CustomZoneDurationSetter>();
    duration.zone = door;
    duration.moppingListener = flags::AddListener(door.GetObject(), {flags::Held("mopping")});

    dig.workDoors[to] = door;
    dig.spawnPoints->mapChangePoints.emplace_back(door);
}

/// Where each quest begins. Pickpocketing has no such place.
std::map<QuestType, engine::Ref<engine::Transform>> QuestPlaces(const DigLevel& dig) {
    std::map<QuestType, engine::Ref<engine::Transform>> places{{QuestType::Mop, dig.mop->mopZone->GetTransform()}};
    for (const auto& [room, door] : dig.workDoors) {
        for (const QuestType type : door->questTypes) places[type] = door->GetTransform();
    }
    return places;
}

void AddGuideLine(DigLevel& dig) {
    SceneObject& object = dig.scene.Add("QuestGuide");
    SceneObject& ribbon = object.AddChild("Line");
    auto& line = ribbon.AddComponent<engine::LineRenderer>();
    line.SetMaterial(engine::MakeUnlitMaterial());
    line.flat = true;
    line.lift = 0.04f;
    line.startWidth = line.endWidth = 0.22f;
    line.startColor = palette::kYellow.WithAlpha(0.35f);
    line.endColor = palette::kYellow.WithAlpha(0.9f);
    effects::While(object, {flags::Held("current_quest"), flags::Absent("mopping")},
                   {effects::Activate(object, {ribbon})});

    auto& guide = object.AddComponent<game::QuestPathDraw>();
    guide.line = line;
    guide.origin = dig.player->GetTransform();
    game::QuestController::onQuestSelected.AddAuthored(
        &guide, [&guide, places = QuestPlaces(dig)](const game::QuestData& quest) {
            const auto place = places.find(quest.questType);
            guide.OnRoomTypeChanged(place != places.end() ? place->second : nullptr);
        });
}

}  // namespace

void AddDayWork(DigLevel& dig) {
    AddMopFloor(dig);
    AddWorkDoor(dig, plan::WorkRoom::Laundry, "LaundryDoor", game::SceneType::Laundry, "shirt",
                {QuestType::WashClothes, QuestType::IronClothes});
    AddWorkDoor(dig, plan::WorkRoom::Canteen, "CanteenDoor", game::SceneType::Food, "food", {QuestType::Food});
    AddWorkDoor(dig, plan::WorkRoom::Mine, "QuestMineDoor", game::SceneType::Mine, "ore", {QuestType::Mine});
    AddWorkDoor(dig, plan::WorkRoom::Infirmary, "InfirmaryDoor", game::SceneType::Infirmary, "🩺",
                {QuestType::Infirmary});
    AddWorkDoor(dig, plan::WorkRoom::Gym, "GymDoor", game::SceneType::Gym, "strength", {QuestType::Gym});
    AddGuideLine(dig);
}

}  // namespace content
