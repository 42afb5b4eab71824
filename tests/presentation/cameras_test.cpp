/*
 * Tests the cameras around the cell and the mine, and the moves they force on the player. Events
 * or direct calls go in, frames run, and the tests read back the orthographic size, the name of
 * the live camera, the turn of the view or the place of the player. Rides and rotations take hold
 * of the player as well, so their effect on his movement and constraints is checked too. The last
 * test walks him between the two rooms and watches for jumps on the screen.
 */
#include "digging/mining/mine_controller.h"
#include "digging/mining/power_up_popup.h"
#include "engine/camera/camera_brain.h"
#include "engine/camera/dolly.h"
#include "engine/engine.h"
#include "foundation/levels/level_references.h"
#include "presentation/camera/camera_manager.h"
#include "presentation/camera/camera_rotator.h"
#include "presentation/camera/dolly_cart_controller.h"
#include "presentation/camera/main_camera_controller.h"
#include "presentation/camera/mining_camera_controller.h"
#include "prison/player/player_brain.h"
#include "support/cell_test.h"

namespace game {
namespace {

using engine::Vector3;

class CamerasTest : public support::CellTest {
protected:
    static DollyCartController& Dolly() { return *LevelReferences::Instance()->dollyCartController; }
    // Makes a real object in the world, so that a test can move the point while something is
    // following it.
    static engine::Transform& Point(Vector3 position, float yaw = 0) {
        engine::Transform& point = engine::SceneObject::Create("Point").GetTransform();
        point.SetPositionAndRotation(position, engine::Euler({0, yaw, 0}));
        return point;
    }
};

TEST_F(CamerasTest, DirectionsAreThoseOfTheScreenAndTheDiggerFacesThem) {
    const CameraManager& cameras = *CameraManager::Instance();
    const Vector3 here = Player().GetTransform().Position();
    // World x runs against the screen: a target towards -1 counts as Right and gives a yaw of 270,
    // one towards +1 counts as Left and gives 90. In a mixed offset the larger part decides, so
    // {1, 0.3, 0} is Left and {0.2, 1, 0} is Up. Up and Down share 180.
    const std::tuple<Vector3, LookDirection, float> cases[] = {{{-1, 0, 0}, LookDirection::Right, 270},
                                                               {{1, 0.3f, 0}, LookDirection::Left, 90},
                                                               {{0.2f, 1, 0}, LookDirection::Up, 180},
                                                               {{0, -1, 0}, LookDirection::Down, 180}};
    for (const auto& [way, direction, yaw] : cases) {
        EXPECT_EQ(cameras.GetLookDirection(here, here + way), direction);
        EXPECT_NEAR(cameras.GetMiningRotation(direction), yaw, 0.1f);
    }
}

TEST_F(CamerasTest, TheMiningCameraZoomsWithStaminaAndHoldsForAnOffer) {
    auto& camera = *engine::FindComponent<MiningCameraController>();
    camera.data->min = 5;
    camera.data->max = 7;
    camera.data->defaultGroup = {.target = 8, .lerpSpeed = 1, .offset = 2};
    camera.data->popupGroup.target = 4;

    // The size runs from min to max with the stamina: 0 of 10 gives 5, 10 of 10 gives 7.
    MineController::OnStaminaUpdated.Raise(0, 10);
    EXPECT_FLOAT_EQ(camera.CurrentOrthoSize(), 5);
    EXPECT_FLOAT_EQ(camera.targetFov, 6.2f);
    MineController::OnStaminaUpdated.Raise(10, 10);
    EXPECT_FLOAT_EQ(camera.CurrentOrthoSize(), 7);

    PowerUpPopup::OnPowerUpStateChanged.Raise(true);
    // Full stamina would give 7, but while the offer is open its own target of 4 holds.
    MineController::OnStaminaUpdated.Raise(10, 10);
    EXPECT_FLOAT_EQ(camera.CurrentOrthoSize(), 4);

    PowerUpPopup::OnPowerUpStateChanged.Raise(false);
    // The way back from an offer is gradual: after 0.5 an empty stamina still gives about 6, and
    // after 1.1 in all it gives the usual 5 again.
    RunFor(0.5f);
    MineController::OnStaminaUpdated.Raise(0, 10);
    EXPECT_NEAR(camera.CurrentOrthoSize(), 6, 0.1f);
    RunFor(0.6f);
    MineController::OnStaminaUpdated.Raise(0, 10);
    EXPECT_FLOAT_EQ(camera.CurrentOrthoSize(), 5);
}

TEST_F(CamerasTest, TheFightCameraOutranksTheCellsWhileItIsOn) {
    auto& fight = *engine::FindComponent<FightCameraController>();
    fight.SetState(true);
    // A frame has to pass after each switch before the live camera is read.
    Step();
    EXPECT_EQ(LiveCamera(), "FightCamera");
    fight.SetState(false);
    Step();
    EXPECT_EQ(LiveCamera(), "CellCamera");
}

TEST_F(CamerasTest, ARideFollowsItsPointsAndOnlyAFinishedOneReports) {
    std::string done;
    // The callback runs after this helper has returned, so it keeps its own copy of the name. The
    // string it adds to belongs to the test and outlasts the ride.
    const auto ride = [&](bool isForward, char name) {
        Dolly().ShowTarget(
            Player().GetTransform(), isForward, [&done, name] { done += name; }, nullptr);
    };
    ride(true, 'a');
    Step(5);
    // Ending a ride early must hand movement back to the player, though the ride never reports.
    Dolly().KillProcess();
    EXPECT_FALSE(Player().IsMovementDisabled());
    // Still under way when the next ride begins, which replaces it, so 'b' is never added.
    ride(false, 'b');
    Step(5);

    ride(true, 'c');
    engine::Transform& end = Point({10, 5, 20});
    Dolly().SetTriplePointPositions(Point({0, 5, 20}), Point({5, 6, 20}), end, true);
    Step(5);
    EXPECT_EQ(LiveCamera(), "DollyCamera");
    EXPECT_TRUE(Player().IsMovementDisabled());
    // Moved in the middle of the ride: the cart must arrive at x = 12, not at the 10 it set out
    // for, so the points are read as it goes.
    end.SetPosition({12, 5, 20});
    RunFor(2);

    EXPECT_EQ(done, "c");
    EXPECT_THAT(Dolly().cart->GetTransform().Position(), support::IsAt(12, 5, 20, 0.01f));
    EXPECT_EQ(LiveCamera(), "CellCamera");
}

TEST_F(CamerasTest, ARotatorTurnsTheViewAndSnapsThePlayerToTheMatchingStand) {
    const Vector3 here = Player().GetTransform().Position();
    std::vector<bool> snaps;
    auto& rotator = Spawn<CameraRotator>();
    CameraRotator::OnSnapStateChanged.Add(&rotator, [&snaps](bool state) { snaps.push_back(state); });
    rotator.onTriggerEnter = true;
    // The three lists go together by index. The player stands at entry 0, and Rotate takes him to
    // entry 1: a yaw of 90, half a unit along x, and the z position frozen.
    rotator.points = {Point(here, 10), Point(here + Vector3(5, 0, 0), 90)};
    rotator.playerPoints = {Point(here), Point(here + Vector3(0.5f, 0, 0))};
    rotator.freezeConstraints = {engine::BodyConstraints::None, engine::BodyConstraints::FreezePositionZ};

    rotator.Rotate(Player().GetTransform());
    RunFor(1.5f);
    EXPECT_NEAR(CameraManager::Instance()->cameraFollower->EulerAngles().y, 90, 0.1f);
    EXPECT_NEAR(Player().GetTransform().Position().x, here.x + 0.5f, 0.05f);
    EXPECT_EQ(Player().RigidbodyConstraint(), engine::BodyConstraints::FreezePositionZ);
    // One true when the snap begins and one false when it is over.
    EXPECT_THAT(snaps, testing::ElementsAre(true, false));
}

TEST_F(CamerasTest, ThePlayerNeverJumpsOnTheScreenBetweenCellAndMine) {
    const auto onScreen = [](float height) {
        return engine::Vector2(
            MainCameraController::WorldToScreenPoint(Player().GetTransform().Position() + engine::kUp * height));
    };
    for (const RoomPartType goal : {RoomPartType::Mine, RoomPartType::Room}) {
        for (int frame = 0; frame < 150; ++frame) {
            // Measured before the step and again after it, at the feet and 1.7 above them, since a
            // turn or zoom of the camera can shift the two differently.
            const engine::Vector2 feet = onScreen(0), head = onScreen(1.7f);
            // The push stops once the goal is reached, but the frames run on to 150, so the
            // camera's settling is watched as well.
            if (Player().PlayerRoomState() != goal) Nudge({goal == RoomPartType::Mine ? -1 : 1, 0, 0});
            Step();
            ASSERT_LT(glm::distance(onScreen(0), feet), 15) << frame;
            ASSERT_LT(glm::distance(onScreen(1.7f), head), 20) << frame;
        }
        // Without this check, a player who never crossed over would pass the test too.
        EXPECT_EQ(Player().PlayerRoomState(), goal);
    }
}

}  // namespace
}  // namespace game
