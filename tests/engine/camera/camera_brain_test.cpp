/*
 * Checks how a CameraBrain picks one of several virtual cameras and moves the real camera to it.
 * Tests place virtual cameras with a priority, step the world so that the brain updates, and read
 * the result from the camera's transform and lens. They cover choice, blending, following, aiming,
 * damping and noise.
 */
#include "engine/camera/camera_brain.h"

#include "support/world_test.h"

namespace engine {
namespace {

using support::IsAt;

class CameraBrainTest : public support::WorldTest {
protected:
    VirtualCamera& Virtual(float x, int priority) {
        VirtualCamera& camera = Spawn<VirtualCamera>();
        camera.GetTransform().SetPosition({x, 0, 0});
        camera.SetPriority(priority);
        return camera;
    }

    Transform& Target(Vector3 position) {
        Transform& target = SceneObject::Create("Target").GetTransform();
        target.SetPosition(position);
        return target;
    }

    // Steps first, because the brain takes in priority changes when it updates.
    VirtualCamera* Live() {
        Step();
        return brain.LiveCamera().Get();
    }

    // Must stay the first of these three fields: the other two are initialised from it, in order
    // of declaration.
    Camera& camera = Spawn<Camera>();
    CameraBrain& brain = camera.GetObject().AddComponent<CameraBrain>();
    Transform& eye = camera.GetTransform();
};

TEST_F(CameraBrainTest, TheHighestPriorityIsLiveAndTheLatestWinsATie) {
    VirtualCamera& a = Virtual(0, -40);
    VirtualCamera& b = Virtual(0, -60);
    EXPECT_EQ(Live(), &a);
    // Raising b to a tie counts as the later claim, so it takes over from a.
    b.SetPriority(-40);
    EXPECT_EQ(Live(), &b);
    a.SetPriority(-40);
    EXPECT_EQ(Live(), &b) << "setting the priority it has is no new claim";
    // Switching a camera off and on again is a new claim, unlike setting an unchanged priority.
    a.SetEnabled(false);
    a.SetEnabled(true);
    EXPECT_EQ(Live(), &a);
}

TEST_F(CameraBrainTest, CutsToTheFirstCameraThenBlendsPoseAndLens) {
    Virtual(2, 1).lens.fieldOfView = 40;
    Step();
    EXPECT_THAT(eye.Position(), IsAt(2, 0, 0));

    brain.SetDefaultBlendTime(2);
    Virtual(12, 2).lens.fieldOfView = 60;
    // One second into a two-second blend, so both values are midway: x between 2 and 12 is 7, and
    // the field of view between 40 and 60 is 50.
    Step(60);
    EXPECT_THAT(eye.Position(), IsAt(7, 0, 0));
    EXPECT_NEAR(camera.lens.fieldOfView, 50, 0.01f);
    EXPECT_TRUE(brain.IsBlending());
    Step(60);
    EXPECT_THAT(eye.Position(), IsAt(12, 0, 0));
    EXPECT_FALSE(brain.IsBlending());
}

TEST_F(CameraBrainTest, NeverJumpsWhenABlendIsInterruptedOrItsCameraDestroyed) {
    Virtual(0, 1);
    Step();
    VirtualCamera& second = Virtual(10, 2);
    Step(30);
    // Takes away the blend's destination while the eye is still under way. The way back must start
    // from the current pose, so no frame may move the eye by 0.3 or more.
    Destroy(second.GetObject());
    for (int frame = 0; frame < 70; ++frame) {
        const Vector3 before = eye.Position();
        Step();
        ASSERT_LT(Distance(before, eye.Position()), 0.3f);
    }
    EXPECT_THAT(eye.Position(), IsAt(0, 0, 0));
}

TEST_F(CameraBrainTest, ABlendTimeOfZeroAroundAChangeMakesThatOneACut) {
    VirtualCamera& first = Virtual(0, 1);
    Step();
    brain.SetDefaultBlendTime(0);
    Virtual(10, 2);
    // The time is restored before the brain has updated, yet the change still has to be a cut:
    // what counts is the blend time at the moment of the change.
    brain.SetDefaultBlendTime(1);
    brain.ManualUpdate();
    EXPECT_THAT(eye.Position(), IsAt(10, 0, 0));

    first.SetPriority(3);
    Step();
    EXPECT_TRUE(brain.IsBlending());
}

TEST_F(CameraBrainTest, FollowsAndAimsWithOffsetsInTheChosenAxes) {
    Transform& target = Target({10, 0, 0});
    target.SetEulerAngles({0, 90, 0});
    VirtualCamera& shot = Virtual(0, 1);
    shot.follow = shot.lookAt = target;
    shot.body.followOffset = {0, 2, -5};
    shot.aim.trackedOffset = {0, 2, 0};
    Step();
    // The offset is taken along the world axes here, so the target's quarter turn has no effect.
    // The aim point is raised by the same 2 units, which keeps the view level.
    EXPECT_THAT(eye.Position(), IsAt(10, 2, -5));
    EXPECT_THAT(eye.Forward(), IsAt(0, 0, 1));

    // Now the offset turns with the target, which faces along x: five units behind it is x = 10 -
    // 5 = 5.
    shot.body.binding = VirtualCamera::Binding::TargetHeading;
    Step();
    EXPECT_THAT(eye.Position(), IsAt(5, 2, 0));
    EXPECT_THAT(eye.Forward(), IsAt(1, 0, 0));

    // With its target gone the camera must hold its last pose rather than fall back to the origin.
    Destroy(target.GetObject());
    Step(2);
    EXPECT_THAT(eye.Position(), IsAt(5, 2, 0));
}

TEST_F(CameraBrainTest, DampingIsTheSameAtAnyFrameRate) {
    Transform& target = Target(kZero);
    VirtualCamera& shot = Virtual(0, 1);
    shot.follow = target;
    shot.body = {.followOffset = kZero, .damping = 1};
    for (const int frames : {10, 100}) {
        target.SetPosition(kZero);
        // Drops the lag left over from the previous round, so both rounds start with the eye on
        // the target.
        shot.Snap();
        Step();
        target.SetPosition({10, 0, 0});
        // Covers the same half second in 10 or in 100 frames. With a damping of 1 a tenth of the
        // ten-unit gap is left, so x is 9 both times.
        for (int i = 0; i < frames; ++i) GetWorld().Step(0.5f / frames);
        EXPECT_THAT(eye.Position(), IsAt(9, 0, 0));
    }
}

TEST_F(CameraBrainTest, KeepsASharedSubjectCentredThroughABlend) {
    Transform& target = Target({0, 0, 2});
    Virtual(-1, 1).lookAt = target;
    Step();
    Virtual(20, 2).lookAt = target;
    Step(25);
    // Checked in mid-blend, where the subject must stay at the viewport's centre although the
    // cameras stand 21 units apart. The depth is dropped from the comparison.
    EXPECT_THAT(Vector3(Vector2(camera.WorldToViewportPoint(target.Position())), 0), IsAt(0.5f, 0.5f, 0));
}

TEST_F(CameraBrainTest, NoiseShakesTheViewAndLeavesNoDrift) {
    VirtualCamera& shot = Virtual(3, 1);
    shot.noise.amplitudeGain = 3;
    EXPECT_TRUE(RunUntil([this] { return Angle(eye.Rotation(), kIdentity) > 0.3f; }, 0.5f));
    shot.noise.amplitudeGain = 0;
    // One frame without noise must restore the exact pose, so the shake may not add up in the
    // camera's transform.
    Step();
    EXPECT_THAT(eye.Position(), IsAt(3, 0, 0));
    EXPECT_THAT(eye.Forward(), IsAt(0, 0, 1));
}

TEST_F(CameraBrainTest, LensAndFollowOffsetChangedOnTheLiveCameraShowAtOnce) {
    VirtualCamera& shot = Virtual(0, -5);
    shot.follow = Target({1, 0, 0});
    shot.body.followOffset = {0, 1, -4};
    shot.lens.fieldOfView = 50;
    Step();
    EXPECT_THAT(eye.Position(), IsAt(1, 1, -4));
    shot.body.followOffset = {0, 2, 9};
    shot.lens.fieldOfView = 58;
    Step();
    EXPECT_THAT(eye.Position(), IsAt(1, 2, 9));
    EXPECT_NEAR(camera.lens.fieldOfView, 58, 0.01f);
}

}  // namespace
}  // namespace engine
