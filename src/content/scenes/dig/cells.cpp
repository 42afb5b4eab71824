/*
 * Builds the prison cells one after another and registers each with the level. AddCells() makes a
 * root and a PrisonRoom, gathers them with the cell's plan and scenery in a CellSite, and passes
 * that to helpers, which write what they build into the room. The room's number has to be set
 * before they run, since they name objects by it and treat cell 0 differently. The mining camera
 * must exist by then too, as the controller is handed it at the end.
 */
#include "content/scenes/dig/cells.h"

#include <fmt/format.h>

#include "content/art/props/cell_props.h"
#include "content/art/props/mine_props.h"
#include "content/art/sounds.h"
#include "content/art/ui_kit.h"
#include "content/characters/player.h"
#include "content/flags.h"
#include "content/layers.h"
#include "content/scenes/dig.h"
#include "content/scenes/dig/cameras.h"
#include "content/scenes/dig/placing.h"
#include "content/templates/effects.h"
#include "content/templates/zones.h"
#include "digging/level/prison_level_controller.h"
#include "engine/animation/animator.h"
#include "engine/data/asset_file.h"
#include "engine/engine.h"
#include "engine/navigation/nav_obstacle.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "presentation/camera/camera_order.h"
#include "presentation/effects/fade_item.h"
#include "prison/doors/idle_door.h"
#include "prison/fights/fight_group.h"
#include "prison/rooms/prison_room.h"
#include "prison/rooms/prison_room_data.h"
#include "prison/rooms/prison_room_mesh_changer.h"
#include "prison/rooms/room_part.h"

namespace content {
namespace {

using engine::AnimationClip;
using engine::Bounds;
using engine::SceneObject;
using engine::Vector3;
using game::RoomPartType;

/// A cell while it is being built. Its root is at the origin, so the floor plan's places hold as they are.
struct CellSite {
    DigLevel& dig;
    // Held by value, unlike the other members, so it lasts as long as the site whatever CellAt()
    // returns.
    const plan::Cell plan;
    const CellScenery& scenery;
    SceneObject& root;
    game::PrisonRoom& room;
};

void AuthorFade(game::FadeData& data) {
    data.opaque = std::make_shared<engine::Material>();
    data.transparent = std::make_shared<engine::Material>();
    data.transparent->blend = engine::Blend::Transparent;
}

// Each clip holds a single pose and the blend mixes the two: 0 is shut, 1 is moved by the full
// slide, 0.5 is halfway. Whatever moves the door has to set just this one number.
engine::ControllerPtr DoorMotion(Vector3 shut) {
    const auto at = [](Vector3 place) { return AnimationClip("Slide", 1).Move("Door", {{0, place}}).Share(); };
    const auto controller = engine::AnimatorController::Create();
    controller->AddFloat("Blend");
    controller->Base().AddBlend("Slide", "Blend", {{0, at(shut)}, {1, at(shut + plan::kDoorSlide)}});
    return controller;
}

engine::ControllerPtr MarkerMotion() {
    constexpr auto kEase = engine::Ease::InOutSine;
    // Sets the scale back to one; without it, a marker that leaves the beat near its peak could
    // stay enlarged.
    const auto rest = AnimationClip("Rest", 1).Scale("Marker", {{0, engine::kOne}}).Share();
    // Begins and ends at the same scale, so the loop has no jump. The peak of 1.14 falls at 0.55,
    // half of the clip's 1.1.
    const auto beat =
        AnimationClip("Beat", 1.1f, engine::Playback::Loop)
            .Scale("Marker", {{0, engine::kOne}, {0.55f, Vector3(1.14f), kEase}, {1.1f, engine::kOne, kEase}})
            .Share();
    const auto controller = engine::AnimatorController::Create();
    controller->AddBool("Anim");
    controller->Base().Add(rest).To("Beat", {engine::when::Is("Anim")});
    controller->Base().Add(beat).To("Rest", {engine::when::Not("Anim")});
    return controller;
}

engine::NavObstacle& AddBarrier(SceneObject& door, std::string name, const Bounds& doorway, std::string area) {
    SceneObject& object = door.AddChild(std::move(name));
    // A world position, because the doorway comes from the floor plan. Set as a local one, it
    // would be shifted by the door's own place.
    object.GetTransform().SetPosition(doorway.Center());
    auto& obstacle = object.AddComponent<engine::NavObstacle>();
    obstacle.size = doorway.Size();
    obstacle.area = std::move(area);
    return obstacle;
}

void AddDoor(const CellSite& cell) {
    SceneObject& object = cell.root.AddChild(fmt::format("CellDoor{}", cell.room.roomId), cell.plan.door);
    auto& door = object.AddComponent<game::IdleDoor>();
    door.collider = AddTrigger(object, cell.plan.doorTrigger, layers::kDoor);
    door.snapPoint = AddPoint(cell.root, "DoorSnap", {cell.plan.doorSnap, 180});
    door.duration = 0.3f;
    door.canShowInfo = door.isPersonelDoor = true;
    door.clip = SoundClip("door");
    // Three obstacles cover the same doorway. Lock makes it not walkable, while KeepOut and
    // KeepBack mark it as kNoPlayerArea, and KeepBack starts switched off.
    door.openObstacles = {AddBarrier(object, "Lock", cell.plan.doorway, engine::kNotWalkableArea)};
    door.playerObstacle = AddBarrier(object, "KeepOut", cell.plan.doorway, kNoPlayerArea).GetObject();
    door.playerObstacle2 = AddBarrier(object, "KeepBack", cell.plan.doorway, kNoPlayerArea).GetObject();
    door.playerObstacle2->SetActive(false);

    engine::MeshRenderer& leaf = *cell.scenery.door;
    leaf.GetTransform().SetParent(&object.GetTransform());
    // The leaf's position is read after it has its new parent, because the clips move it in that
    // parent's space. Read earlier, it would be relative to the old parent, and the door could
    // shut in the wrong place.
    door.animator = object.AddComponent<engine::Animator>(DoorMotion(leaf.GetTransform().LocalPosition()));
    // Only the player's door is painted.
    leaf.GetObject().AddComponent<game::PrisonRoomMeshChanger>().InitPair(
        {leaf.mesh, props::CellDoor(plan::kDoorWidth, cell.dig.layout.bars)});
    cell.room.door = door;
}

// Does what the room and mine parts have in common. The trigger has bounds of its own, so the
// object can stand at a meaningful point while the trigger spans a whole area.
game::RoomPart& AddPart(const CellSite& cell, std::string_view name, RoomPartType type, Vector3 place,
                        const Bounds& trigger) {
    SceneObject& object = cell.root.AddChild(fmt::format("{}{}", name, cell.room.roomId), place);
    auto& part = object.AddComponent<game::RoomPart>();
    part.roomPartType = type;
    part.zoneTriggerArea = AddTrigger(object, trigger, layers::kRoom);
    cell.room.roomParts.emplace_back(part);
    return part;
}

game::RoomPart& AddRoomPart(const CellSite& cell) {
    game::RoomPart& part = AddPart(cell, "Room", RoomPartType::Room, cell.plan.spawn.position, cell.plan.roomTrigger);
    engine::Transform& center = AddPoint(cell.root, "Center", {cell.plan.center});
    // Follows a fixed point in the cell rather than the player, so the view does not move along
    // with him.
    part.virtualCameraGroup.cam = AddVirtualCamera(cell.root.AddChild("CellCamera"), center, SpecOf(plan::kCellView),
                                                   -game::CameraOrder::RoomCameraOrder(RoomPartType::Room));
    return part;
}

void AddMinePart(const CellSite& cell, game::RoomPart& roomPart) {
    game::RoomPart& part = AddPart(cell, "Mine", RoomPartType::Mine, cell.plan.miningPoint, cell.plan.mineTrigger);
    part.snapPoint = AddPoint(cell.root, "MineSnap", cell.plan.mineSnap);
    // Freezes movement along z and all turning, which leaves x and y free for digging.
    part.freezeConstraints = engine::BodyConstraints::FreezePositionZ | engine::BodyConstraints::FreezeRotation;
    // These three pieces must exist in each cell, unlike the plug in AddLooks(). They share one
    // fade asset by name, so a change to it affects them all.
    for (const auto& piece : {cell.scenery.bars, cell.scenery.door, cell.scenery.shaftCover}) {
        auto& item = piece->GetObject().AddComponent<game::FadeItem>();
        item.data = engine::Assets::Define<game::FadeData>("SceneryFade", AuthorFade);
        item.renderer = piece;
        item.setActivity = true;
        part.fadeItems.emplace_back(item);
    }

    // The cell switches the outer object, the tutorial the middle one, and the time of day the marker.
    SceneObject& entry = cell.root.AddChild("MineEntry", cell.plan.miningPoint + Vector3(0, 0.1f, 0));
    SceneObject& marker = entry.AddChild("Lesson").AddChild("Marker");
    AddZonePad(marker, {.icon = "pickaxe", .size = plan::kShaftWidth});
    part.zone = marker.GetTransform();
    // Goes to the room part although the marker stands at the mine, which is why that part is
    // passed in. The "Anim" flag is therefore driven from the room's side.
    roomPart.animators = {entry.AddComponent<engine::Animator>(MarkerMotion())};
}

void AddPoints(const CellSite& cell) {
    game::PrisonRoom& room = cell.room;
    const plan::Cell& plan = cell.plan;
    room.miningPoint = AddPoint(cell.root, "MiningPoint", {plan.miningPoint});
    // Same place as the mining point but a separate object, so turning one leaves the other as it
    // was.
    room.mineRotator = AddPoint(cell.root, "MineRotator", {plan.miningPoint});
    room.spawnPoint = AddPoint(cell.root, "SpawnPoint", plan.spawn);
    room.guardCheckPoint = AddPoint(cell.root, "GuardCheckPoint", plan.guardCheck);
    room.midPoint = AddPoint(cell.root, "CameraMidPoint", {plan.cameraMidPoint});
    room.exitClickPoint = AddPoint(cell.root, "ExitPoint", plan.exit);
    for (const Vector3& place : plan.yardPoints)
        room.navmeshPoints.emplace_back(AddPoint(cell.root, "YardPoint", {place}));
    // Cell 0 has no diamond spots, so its list stays empty. Points that every cell needs belong
    // above this line.
    if (room.roomId == 0) return;
    for (const Vector3& place : plan.diamonds)
        room.diamondSpots.emplace_back(AddPoint(cell.root, "DiamondSpot", {place}));
}

void AddLooks(const CellSite& cell) {
    cell.room.itemsSelected = {cell.scenery.homelyDecor->GetObject()};
    cell.room.itemsUnselected = {cell.scenery.rivalDecor->GetObject()};
    cell.room.itemsCompleted = {cell.scenery.vacatedDecor->GetObject()};
    // Not every cell has a plug. Where there is one, it shows and hides together with the rival's
    // decor.
    if (cell.scenery.plug) cell.room.itemsUnselected.emplace_back(cell.scenery.plug->GetObject());
}

/// Shows a player in the yard the way home.
void AddIndicator(const CellSite& cell) {
    SceneObject& object = cell.root.AddChild("HomeSign", cell.plan.door + Vector3(0, 3.1f, 0.3f));
    const auto badge = AddBadge(AddSign(object, {120, 120}), "🏠", 120);
    effects::Pulse(badge);
    cell.room.indicator = object.AddComponent<game::RoomIndicator>();
    // Neither flag may be held: a player who is in a cell or in the mine is not in the yard.
    cell.room.indicatorListener = flags::AddListener(cell.root, {flags::Absent("in_room"), flags::Absent("in_mine")});
}

void AddFightGroup(const CellSite& cell) {
    auto& group = cell.root.AddChild("FightGroup").AddComponent<game::FightGroup>();
    group.point = AddPoint(cell.root, "FightPoint", cell.plan.fighter);
    // The fighter's heading is kept here as a rotation too, besides the pose given to the point.
    group.rotate = engine::Euler(cell.plan.fighter.Angles());
    cell.room.fightGroup = group;
}

/// Boards up the tunnel behind a cell that the player has moved into.
SceneObject& AddBoarding(const CellSite& cell) {
    constexpr Vector3 kSize{0.5f, plan::kTunnelHeight, plan::kShaftWidth};
    // The boards' centre lies 0.8 past the shaft's edge; at 0.5 thick, their near face is 0.55
    // from it. Half the height is added so that they stand on the tunnel floor.
    const Vector3 place(cell.plan.miningPoint.x + plan::kShaftWidth / 2 + 0.8f, plan::kTunnelFloorY + kSize.y / 2,
                        plan::kDigZ);
    SceneObject& object = cell.root.AddChild("Boarding", place);
    object.SetActive(false);
    // Cell 0 gets an empty, inactive object instead of none, which keeps the controller's list of
    // boardings in step with the room numbers.
    if (cell.room.roomId == 0) return object;

    auto& boards = object.AddComponent<engine::MeshRenderer>();
    boards.mesh = props::TunnelPlug(kSize);
    boards.SetMaterial(MakeUndergroundMaterial());
    boards.receiveShadows = false;
    AddBox(object, Bounds::Around(place, kSize), layers::kPlayerBlocker);
    return object;
}

}  // namespace

void AddCells(DigLevel& dig) {
    for (int i = 0; i < plan::kCellCount; ++i) {
        SceneObject& root = dig.scene.Add(fmt::format("Cell{}", i));
        const CellSite cell{dig, plan::CellAt(i), dig.scenery.cells.at(i), root, root.AddComponent<game::PrisonRoom>()};
        cell.room.roomId = i;
        AddPoints(cell);
        AddDoor(cell);
        // The inner call runs first, so the room part precedes the mine part in the room's list
        // and is there to receive the marker's animator.
        AddMinePart(cell, AddRoomPart(cell));
        AddLooks(cell);
        AddIndicator(cell);
        AddFightGroup(cell);

        dig.rooms.at(i) = cell.room;
        dig.controller->prisonRooms.emplace_back(cell.room);
        dig.controller->roomBoardings.emplace_back(AddBoarding(cell));
    }
    // Needs AddDigCameras() to have run, since that is where the mining camera is stored.
    dig.controller->miningCameraController = dig.miningCamera;
}

game::RoomDataCollection LoadRoomData() { return engine::ReadAssetFile<game::RoomDataCollection>("rooms.json"); }

}  // namespace content
