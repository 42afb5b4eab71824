/*
 * Sets up three virtual cameras under one brain and checks which of them is live as priorities
 * change. The work camera is driven by static events for stamina and station offsets and by direct
 * calls; the celebration camera follows the celebration event. Tests raise an event, then compare
 * the lens, offset or priority, or ask Live for the camera the brain has picked.
 */
#include "engine/camera/camera_brain.h"
#include "engine/camera/virtual_camera.h"
#include "minigames/daily_training/character_work_action_property.h"
#include "minigames/daily_training/daily_quest_camera.h"
#include "minigames/daily_training/daily_quest_stamina_controller.h"
#include "presentation/effects/virtual_camera_activity_effect.h"
#include "prison/player/player_celebrate_handler.h"
#include "support/game_test.h"

namespace game {
namespace {

using engine::Vector3;
using support::IsAt;

/// The yard's follower at priority 30, the work camera switched by its effect, and the celebration's camera.
class TrainingCamerasTest : public support::GameTest {
protected:
    TrainingCamerasTest() {
        engine::Camera& camera = Spawn<engine::Camera>();
        brain = camera.GetObject().AddComponent<engine::CameraBrain>();
        // Without a blend a switch is complete at once, so one step is enough to see the new
        // camera and its lens.
        brain->SetDefaultBlendTime(0);
        follower = Spawn<engine::VirtualCamera>([](auto& cam) { cam.SetPriority(CameraOrder::Default); });
        work = Spawn<DailyQuestCamera>([this](DailyQuestCamera& work) {
            work.cam = work.GetObject().AddComponent<engine::VirtualCamera>();
            // Starts below its active priority, so the camera wins over the follower only after
            // the effect has raised it.
            work.cam->SetPriority(VirtualCameraActivityEffect::kInactivePriority);
            work.followerCam = follower;
            auto& effect = work.GetObject().AddComponent<VirtualCameraActivityEffect>();
            effect.cam = work.cam;
            effect.activePriority = CameraOrder::DollyTrack;
            work.effect = effect;
        });
        celebrate = Spawn<CelebrateCamera>([](CelebrateCamera& celebrate) {
            celebrate.cam = celebrate.GetObject().AddComponent<engine::VirtualCamera>();
            celebrate.cam->SetPriority(-CameraOrder::CelebrateCameraOrder);
        });
        Step();
        // Drops the sounds made during setup, so that a later check sees what the test itself
        // caused.
        TakeSounds();
    }

    // Steps first, because the brain has to run after a priority change before its choice is up to
    // date.
    engine::VirtualCamera* Live() {
        Step();
        return brain->LiveCamera().Get();
    }

    engine::Ref<engine::CameraBrain> brain;
    engine::Ref<engine::VirtualCamera> follower;
    engine::Ref<DailyQuestCamera> work;
    engine::Ref<CelebrateCamera> celebrate;
};

TEST_F(TrainingCamerasTest, TheWorkCameraNarrowsAsStaminaFalls) {
    EXPECT_FLOAT_EQ(work->cam->lens.fieldOfView, 60) << "at the start stamina counts as full";
    // The view angle runs linearly from 50 at empty to 60 at full: a ratio of 0.5 gives 50 + 0.5 ×
    // 10 = 55.
    for (const auto& [ratio, fov] : {std::pair{1.0f, 60.0f}, {0.5f, 55.0f}, {0.0f, 50.0f}}) {
        DailyQuestStaminaController::OnStaminaRatioChanged.Raise(ratio);
        EXPECT_FLOAT_EQ(work->cam->lens.fieldOfView, fov) << ratio;
    }

    work->SetCamera(true);
    EXPECT_EQ(Live(), work->cam.Get());
    DailyQuestStaminaController::OnStaminaRatioChanged.Raise(0.5f);
    Step();
    EXPECT_NEAR(brain->GetComponent<engine::Camera>()->lens.fieldOfView, 55, 0.01f) << "the view itself follows";
    work->SetCamera(false);
    EXPECT_EQ(Live(), follower.Get());

    // The last ratio heard was 0.5. A camera still listening would go back to 60 here.
    work->SetEnabled(false);
    DailyQuestStaminaController::OnStaminaRatioChanged.Raise(1);
    EXPECT_FLOAT_EQ(work->cam->lens.fieldOfView, 55) << "a disabled camera does not listen";
}

TEST_F(TrainingCamerasTest, EachStationSetsTheFollowOffsetOrFallsBackToTheDefault) {
    CharacterWorkActionProperty::OnCameraValueUpdated.Raise(true, Vector3{2, 3, -4});
    EXPECT_THAT(work->cam->body.followOffset, IsAt(2, 3, -4));
    // With false the vector passed along is ignored and the default offset comes back.
    CharacterWorkActionProperty::OnCameraValueUpdated.Raise(false, Vector3{2, 3, -4});
    EXPECT_THAT(work->cam->body.followOffset, IsAt(0, 1, 9));
}

TEST_F(TrainingCamerasTest, TheTrackCallsBackAfterHalfASecondEitherWay) {
    int done = 0;
    // The tracks overlap in both directions, and neither cancels the other's callback. The third
    // has an empty callback, which must be skipped and not called.
    work->StartTrack(true, [&done] { ++done; });
    work->StartTrack(false, [&done] { ++done; });
    work->StartTrack(false, {});
    RunFor(0.45f);
    EXPECT_EQ(done, 0);
    RunFor(0.1f);
    EXPECT_EQ(done, 2);
}

TEST_F(TrainingCamerasTest, TheCelebrationTakesTheViewWhileItLasts) {
    PlayerCelebrateHandler::OnCelebrationStateChanged.Raise(true);
    // 50 lies above the follower's 30, and the -50 afterwards lies far below it, so the view
    // returns to the follower by priority alone.
    EXPECT_EQ(celebrate->cam->Priority(), 50);
    EXPECT_EQ(Live(), celebrate->cam.Get());
    EXPECT_THAT(TakeSounds(), testing::Contains("camera"));

    PlayerCelebrateHandler::OnCelebrationStateChanged.Raise(false);
    EXPECT_EQ(celebrate->cam->Priority(), -50);
    EXPECT_EQ(Live(), follower.Get());
}

}  // namespace
}  // namespace game
