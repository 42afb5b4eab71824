/*
 * Checks cell furnishings one at a time: a door that opens on a trigger, pieces whose mesh is
 * swapped, and spots that a condition disables. The parts are spawned bare, and trigger callbacks
 * and state events are sent by hand, so no one has to walk or play through a quest.
 */
#include "content/art/props/cell_props.h"
#include "engine/animation/animator.h"
#include "engine/camera/camera_brain.h"
#include "engine/engine.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "foundation/states/game_state_listener.h"
#include "prison/doors/door_opener.h"
#include "prison/npc/prison_interactable_object.h"
#include "prison/rooms/interactable_process_listener.h"
#include "prison/rooms/prison_room_mesh_changer.h"
#include "support/world_test.h"

namespace game {
namespace {

using CellPropsTest = support::WorldTest;

TEST_F(CellPropsTest, ADoorOpenerOpensAndTakesTheViewForThePlayerOnly) {
    const auto motion = engine::AnimatorController::Create();
    motion->AddBool("Open");
    motion->Base().AddEmpty("Shut");
    auto& door = Spawn<DoorOpener>([&](DoorOpener& opener) {
        opener.GetObject().AddComponent<engine::Animator>(motion);
        // This opener type drives both the animator's "Open" flag and the camera, so the camera
        // and its brain have to be assigned as well.
        opener.openerType = DoorOpener::OpenerType::AnimatedWithCam;
        opener.lookerCamera = Spawn<engine::VirtualCamera>();
        opener.cameraBrain = Spawn<engine::CameraBrain>();
    });
    Step();
    const auto isOpen = [&] { return door.GetComponent<engine::Animator>()->GetBool("Open"); };
    auto& body = Spawn<engine::BoxCollider>();

    // A body without the player's tag goes through the same callback and must leave the door shut.
    door.GetObject().Send(engine::Callbacks::kTriggerEnter, body);
    EXPECT_FALSE(isOpen());

    body.GetObject().SetTag("IdlePlayer");
    door.GetObject().Send(engine::Callbacks::kTriggerEnter, body);
    EXPECT_TRUE(isOpen());
    // The view is taken by raising the camera's priority to 100 and given back on exit by dropping
    // it to -100.
    EXPECT_EQ(door.lookerCamera->Priority(), 100);
    EXPECT_FLOAT_EQ(door.cameraBrain->DefaultBlendTime(), 0.5f);

    door.GetObject().Send(engine::Callbacks::kTriggerExit, body);
    EXPECT_FALSE(isOpen());
    EXPECT_EQ(door.lookerCamera->Priority(), -100);
}

TEST_F(CellPropsTest, MeshChangersGetTheFirstMatchingPairAndTurnOnlyWhenAsked) {
    const engine::MeshPtr desk = content::props::Desk(), stool = content::props::Stool(), sink = content::props::Sink();
    auto& piece = Spawn<engine::MeshRenderer>([&](engine::MeshRenderer& renderer) { renderer.mesh = desk; });
    auto& tool = Spawn<PrisonMeshChangeController>();
    // Each pair reads from, to. The desk skips the first pair, becomes a stool by the second and
    // never reaches the third, which would make it a sink.
    tool.prisonMeshPairs = {{sink, desk}, {desk, stool}, {desk, sink}};
    // Attaches a mesh changer to the matching piece; the lookup below depends on it having run.
    tool.EditorInit();

    const auto changer = piece.GetComponent<PrisonRoomMeshChanger>();
    changer->aiData.rotation = engine::Euler({0, 90, 0});
    // The unturned case comes first, because the second pass leaves the piece rotated by 90
    // degrees.
    for (const bool overrideData : {false, true}) {
        changer->overrideData = overrideData;
        changer->ChangeMeshToPlayer(false);
        EXPECT_EQ(piece.mesh, stool);
        EXPECT_NEAR(piece.GetTransform().EulerAngles().y, overrideData ? 90 : 0, 0.01f);
    }

    tool.ClearPrisonRoomMeshChangers();
    Step();
    // The handle reads as empty once the component is destroyed, which is checked a step after the
    // clearing.
    EXPECT_FALSE(changer);
}

TEST_F(CellPropsTest, SpotsAreOffWhileTheConditionHolds) {
    auto& spot = Spawn<PrisonInteractableObject>();
    auto& condition = engine::SceneObject::Create("Condition", false).AddComponent<GameStateListener>();
    Spawn<InteractableProcessListener>([&](InteractableProcessListener& listener) {
        listener.interactableObjects = {spot};
        listener.processLister = condition;
    });
    for (const bool holds : {true, false}) {
        // True disables the spot and false frees it again, so the listener has to follow both
        // edges.
        condition.onStateUpdated.Raise(holds);
        EXPECT_EQ(spot.isDisabled, holds);
    }
}

}  // namespace
}  // namespace game
