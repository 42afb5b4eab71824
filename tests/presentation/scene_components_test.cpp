/*
 * Small scene components are tested one by one in a live scene: each test spawns a component with
 * the objects it needs, runs frames or seconds, and compares transforms, priorities, colours or
 * counts with worked-out values. The fixture's helpers supply bare points, tagged bodies for
 * triggers, and a floor to walk on. Settings are mostly made in the callback given to Spawn, and
 * several components are handed no reference to what they act on, so tags and the order of
 * spawning matter.
 */
#include "engine/camera/camera_brain.h"
#include "engine/camera/virtual_camera.h"
#include "engine/navigation/nav_agent.h"
#include "engine/navigation/nav_surface.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/camera.h"
#include "engine/render/line_renderer.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/spline/spline.h"
#include "engine/spline/spline_follower.h"
#include "engine/ui/label.h"
#include "firstplay/devtools/hack.h"
#include "foundation/events/event_channel.h"
#include "presentation/animation/animation_events_asset.h"
#include "presentation/animation/random_pool_controller.h"
#include "presentation/arcade/collectible.h"
#include "presentation/arcade/high_score.h"
#include "presentation/arcade/obstacle.h"
#include "presentation/audio/sound_player.h"
#include "presentation/camera/camera_changer.h"
#include "presentation/camera/face_target.h"
#include "presentation/camera/look_detection.h"
#include "presentation/effects/fader.h"
#include "presentation/scene/followers.h"
#include "presentation/scene/hinge_door.h"
#include "presentation/scene/model_helpers.h"
#include "presentation/scene/navmesh_controllers.h"
#include "presentation/scene/waypoint_calculator.h"
#include "presentation/ui/dot_loading_animator.h"
#include "support/game_test.h"

namespace {

using namespace game;
using engine::SceneObject;
using support::IsAt;
using support::IsNear;
using testing::Not;

class SceneComponentsTest : public support::GameTest {
protected:
    // Makes a bare object and returns its transform; yaw is in degrees about the vertical axis.
    static engine::Transform& Point(engine::Vector3 position, float yaw = 0) {
        engine::Transform& point = SceneObject::Create("Point").GetTransform();
        point.SetPositionAndRotation(position, engine::Euler(0, yaw, 0));
        return point;
    }

    // A body at the origin for triggers to meet. It is kinematic so that gravity and contacts
    // leave it where it is, and a test can move it by its transform.
    SceneObject& Body(std::string tag) {
        return Build("Body", [&](SceneObject& body) {
            body.SetTag(tag);
            body.AddComponent<engine::SphereCollider>();
            body.AddComponent<engine::Rigidbody>().isKinematic = true;
        });
    }

    // The box is 1 high and centred at -0.5, so its top lies at height 0. Being 30 wide, it
    // reaches from -15 to 15 along x and z.
    SceneObject& Floor() {
        return Build("Floor", [](SceneObject& floor) {
            floor.GetTransform().SetPosition({0, -0.5f, 0});
            floor.AddComponent<engine::BoxCollider>().SetSize({30, 1, 30});
            floor.AddComponent<engine::NavSurface>();
        });
    }
};

TEST_F(SceneComponentsTest, LookDetectionPicksTheFirstNearestAngleWithoutWrapping) {
    using enum LookDirection;
    auto& data = engine::Assets::Create<DirectionData>("Directions");
    // With no groups to choose from, the answer is Up.
    EXPECT_EQ(LookDetection::GetClosestLookRotationGroup(100, data).direction, Up);
    data.group = {{Up, {0}}, {Right, {90}}, {Down, {180}}, {Left, {270}}};
    // 45 is as far from 0 as from 90, and the first group wins. 350 is 80 away from 270 but 350
    // away from 0, because the distance does not wrap around the circle; hence Left and not Up.
    for (const auto& [diff, direction] : {std::pair{45.0f, Up}, {46.0f, Right}, {350.0f, Left}}) {
        EXPECT_EQ(LookDetection::GetClosestLookRotationGroup(diff, data).direction, direction) << diff;
    }
    // 10 - 100 is -90, which reads as 270 and gives Left; the opposite order would give 90 and
    // Right.
    EXPECT_EQ(LookDetection::GetLookDirection(Point({}, 100), Point({}, 10), data), Left);
    EXPECT_EQ(LookDetection::GetClosestLookGroup(Point({1, 0.5f, 0}), data), std::pair(Left, 270));
    EXPECT_EQ(LookDetection::GetClosestLookGroup(Point({0.2f, -1, 0}), data), std::pair(Up, 0));
    // The same point as above: the two added arguments turn the answer from Up into Down.
    EXPECT_EQ(LookDetection::GetClosestLookGroup(Point({0.2f, -1, 0}), data, true, Down), std::pair(Down, 180));
}

// A level's camera takes its place from its brain during the first frame; the billboards, drawn in that frame, face
// it as it then looks, not as it looked before, from where they would be seen from behind.
TEST_F(SceneComponentsTest, ABillboardFacesTheCameraFromTheFirstFrame) {
    auto& eye = Spawn<engine::Camera>();
    eye.GetObject().AddComponent<engine::CameraBrain>();
    Spawn<engine::VirtualCamera>().GetTransform().SetEulerAngles({50, 180, 0});
    auto& billboard = Spawn<FaceTarget>();
    Step();
    // The billboard would face (0, 0, 1) if nothing had turned it. Unless the camera has really
    // left that direction, the comparison below would prove nothing.
    ASSERT_THAT(eye.GetTransform().Forward(), Not(IsAt(0, 0, 1)));
    EXPECT_THAT(billboard.GetTransform().Forward(), IsNear(eye.GetTransform().Forward(), 1e-4f));
}

// Follows targets of several kinds in one scene, with a separate expectation for each follower.
TEST_F(SceneComponentsTest, FollowersKeepToTheirTargets) {
    engine::Transform &a = Point({2, 0, 0}, 90), &b = Point({4, 2, 0});
    auto& single = Spawn<TransformFollower>([&](TransformFollower& follower) { follower.target = b; });
    auto& mean = Spawn<AveragePositionFollower>([&](AveragePositionFollower& follower) {
        // Starts as a child of one of its own targets; the follower must detach itself, or the
        // target's movement would be added to its own.
        follower.GetTransform().SetParent(&a);
        // The empty entry must be left out of the sum and of the count. The mean of the other two
        // is (3, 1, 0), and the offset makes it (3, 1, 1). Counted as a third point, it would pull
        // x down to 2.
        follower.points = {a, nullptr, b};
        follower.rotationTarget = a;
        follower.offset = {0, 0, 1};
    });
    Spawn<engine::Camera>().GetTransform().SetEulerAngles({0, 180, 0});
    auto& billboard = Spawn<FaceTarget>();

    auto& path = Spawn<engine::Spline>();
    path.AddPoint({0, 0, 0});
    path.AddPoint({-9, 0, 0});
    Spawn<engine::SplineFollower>([&](engine::SplineFollower& cart) {
        // The driver spawned below is given no reference to this cart, which can be recognised by
        // its tag.
        cart.GetObject().SetTag("Follower");
        cart.SetPath(path);
        cart.speed = 1;
    });
    auto& driver = Spawn<MoveParent>();

    Step(4);
    EXPECT_THAT(single.GetTransform().Position(), IsAt(4, 2, 0));
    EXPECT_FALSE(mean.GetTransform().Parent());
    // The offset is added along the world's axes. Turned with the target's yaw of 90 degrees, it
    // would give (4, 1, 0) instead.
    EXPECT_THAT(mean.GetTransform().Position(), IsAt(3, 1, 1));
    EXPECT_THAT(mean.GetTransform().Forward(), IsAt(1, 0, 0));
    EXPECT_THAT(billboard.GetTransform().Forward(), IsAt(0, 0, -1));
    // The cart runs towards negative x, and the driver faces the way it travels.
    EXPECT_THAT(driver.GetTransform().Forward(), IsAt(-1, 0, 0));
}

TEST_F(SceneComponentsTest, TheCameraChangerRaisesEveryCameraOfAType) {
    auto &follower = Spawn<engine::VirtualCamera>(), &first = Spawn<engine::VirtualCamera>(),
         &second = Spawn<engine::VirtualCamera>();
    auto& collider = follower.GetObject().AddComponent<engine::SphereCollider>();
    auto& changer = Spawn<CameraChanger>();
    // Two cameras share one type, so a change that stopped at the first match would leave the
    // second behind.
    changer.cameras = {
        {CamType::Follower, follower}, {CamType::ZoneAvailable, first}, {CamType::ZoneAvailable, second}};
    Step();
    // One frame is enough for the changer to bring its cameras to priority 1.
    EXPECT_EQ(second.Priority(), 1);

    engine::Transform& target = Point({1, 0, 0});
    changer.ChangeCam(CamType::ZoneAvailable, target);
    EXPECT_THAT((std::array{follower.Priority(), first.Priority(), second.Priority()}),
                testing::ElementsAre(1, 10, 10));
    EXPECT_EQ(second.lookAt, &target);
    // Changing to another type must leave the follower camera without a target to follow and
    // switch its collider off.
    EXPECT_FALSE(follower.follow || collider.Enabled());
}

// Wall and smoke are children of the same fader, so the different results come from the kind of
// renderer.
TEST_F(SceneComponentsTest, AFaderGivesWayToTheFollowingCameraOnlyAndSparesEffects) {
    engine::Ref<engine::Renderer> wall, smoke;
    Spawn<Fader>([&](Fader& fader) {
        fader.GetObject().AddComponent<engine::BoxCollider>().SetTrigger(true);
        wall = fader.GetObject().AddChild("Wall").AddComponent<engine::MeshRenderer>();
        smoke = fader.GetObject().AddChild("Smoke").AddComponent<engine::ParticleSystem>();
    });
    // Stands inside the trigger for a whole second without fading anything: the tag decides, not
    // the contact.
    Body("Player");
    RunFor(1);
    EXPECT_EQ(wall->SharedMaterial()->color.a, 1);

    SceneObject& camera = Body("FollowerCam");
    RunFor(1);
    EXPECT_FLOAT_EQ(wall->SharedMaterial()->color.a, 0.1f);
    EXPECT_EQ(smoke->SharedMaterial()->color.a, 1);
    // Leaving the trigger must bring the full colour back.
    camera.GetTransform().SetPosition({9, 0, 0});
    RunFor(1);
    EXPECT_EQ(wall->SharedMaterial()->color.a, 1);
}

TEST_F(SceneComponentsTest, TheWaypointLineShowsOnlyWhileTheGoalIsFar) {
    Floor();
    auto& guide = Spawn<WaypointCalculator>([](WaypointCalculator& calculator) {
        calculator.agent = calculator.GetObject().AddComponent<engine::NavAgent>();
        calculator.lineRenderer = calculator.GetObject().AddComponent<engine::LineRenderer>();
        calculator.targetPoint = Point({});
        calculator.textureScaleMultiplier = 2;
        calculator.autoAdjust = true;
    });
    // The goal hangs 50 above the floor, yet the scale expected is 20: a distance of 10 along the
    // ground times the multiplier 2. Height does not count.
    guide.SetState(true, {10, 50, 0});
    Step(2);
    EXPECT_NEAR(guide.lineRenderer->textureScale.x, 20, 0.2f);
    guide.SetState(true, {3, 0, 0});
    Step();
    // At a distance of 3 the goal is near enough for the line to lose its points.
    EXPECT_TRUE(guide.lineRenderer->points.empty());
}

TEST_F(SceneComponentsTest, NavigationToolsFindModifiersAndRebuildSurfaces) {
    SceneObject& floor = Floor();
    // The controller looks up the surfaces first, so that the event below has something to
    // rebuild.
    Spawn<NavmeshSurfaceController>().FindSurfaces();
    floor.GetComponent<engine::BoxCollider>()->SetSize({60, 1, 30});
    // The wider box would reach x = 30, but walking data built for the old one ends at 15. The
    // point at 25 is found after the rebuild and not before.
    EXPECT_FALSE(engine::Navigation::SamplePosition({25, 0, 0}, 1));
    NavmeshSurfaceController::OnObstacleUpdated.Raise();
    EXPECT_TRUE(engine::Navigation::SamplePosition({25, 0, 0}, 1));

    Spawn<engine::NavModifier>();
    auto& hidden = Spawn<engine::NavModifier>([](engine::NavModifier& modifier) { modifier.overrideArea = true; });
    hidden.GetObject().SetActive(false);
    auto& setup = Spawn<NavmeshSetupController>([](auto& tool) { tool.GetObject().AddChild("Own"); });
    setup.GetSceneNavmeshModifiers();
    setup.ToggleModifiers();
    EXPECT_EQ(setup.navmeshModifiers.size(), 2u);
    // It was switched off before the search, so finding it active shows that the tool also reaches
    // inactive objects.
    EXPECT_TRUE(hidden.GetObject().ActiveSelf());
}

TEST_F(SceneComponentsTest, AHingeDoorSwingsShutAfterAPush) {
    auto& door = Spawn<HingeDoor>([](HingeDoor& closer) {
        closer.GetObject().AddComponent<engine::BoxCollider>();
        closer.GetObject().AddComponent<engine::Rigidbody>();
        auto& hinge = closer.GetObject().AddComponent<engine::HingeJoint>();
        hinge.axis = engine::kUp;
        // The motor gets a force here but no speed; shutting the door is left to the component.
        hinge.useMotor = true;
        hinge.motor.force = 50;
    });
    Step(3);
    door.GetTransform().SetEulerAngles({0, 60, 0});
    Step(3);
    // The size of the angle is compared because its sign depends on the joint's axis. The limit is
    // below 60 since the door may already be swinging back during the three steps.
    EXPECT_GT(std::abs(door.GetComponent<engine::HingeJoint>()->Angle()), 40);
    RunFor(5);
    EXPECT_NEAR(door.GetComponent<engine::HingeJoint>()->Angle(), 0, 2);
}

TEST_F(SceneComponentsTest, LoadingDotsRiseInTurnAndDropWhenStopped) {
    auto& wave = Spawn<DotLoadingAnimator>([](DotLoadingAnimator& animator) {
        for (int i = 0; i < 3; ++i) animator.dots.emplace_back(animator.GetObject().AddChild("Dot"));
    });
    // Packs the heights of the three dots into one vector, so that kRight, kUp and kForward stand
    // for the first, second and third dot being up.
    const auto heights = [&] {
        const auto of = [&](int i) { return wave.dots[i]->GetTransform().LocalPosition().y; };
        return engine::Vector3(of(0), of(1), of(2));
    };
    wave.SetAnimation(true);
    // A second start must not set off another wave on top of the first.
    wave.SetAnimation(true);
    // One reading a second: each dot is up in turn, three seconds of rest follow, and the seventh
    // reading is the first dot again.
    for (const engine::Vector3& expected :
         {engine::kRight, engine::kUp, engine::kForward, engine::kZero, engine::kZero, engine::kZero, engine::kRight}) {
        RunFor(1);
        EXPECT_THAT(heights(), support::IsNear(expected, 0.08f));
    }
    // The first dot is up at this moment, so the component has something to drop when it is
    // disabled.
    wave.SetEnabled(false);
    RunFor(0.5f);
    EXPECT_THAT(heights(), IsAt(0, 0, 0));
}

TEST_F(SceneComponentsTest, SmallHelpersDoTheirOneThing) {
    auto& tiles = Spawn<MaterialTileRemapper>([](MaterialTileRemapper& remapper) {
        remapper.GetObject().AddComponent<engine::MeshRenderer>();
        remapper.GetTransform().SetLocalScale({4, 1, 6});
        remapper.tileMapMultiplier = 0.5f;
    });
    // The tiling follows the width and the depth: 4 × 0.5 = 2 and 6 × 0.5 = 3. The height of 1
    // plays no part.
    EXPECT_EQ(tiles.GetComponent<engine::Renderer>()->SharedMaterial()->textureScale, engine::Vector2(2, 3));

    auto& selector = Spawn<RandomModelSelector>([](RandomModelSelector& picker) {
        for (int i = 0; i < 4; ++i) picker.models.emplace_back(picker.GetObject().AddChild("Model"));
    });
    // Exactly one of the four models may remain active, whichever was drawn.
    EXPECT_EQ(std::ranges::count_if(selector.models, [](const auto& model) { return model->ActiveSelf(); }), 1);

    Spawn<BlockActivityToggler>().item = tiles.GetObject();
    Hack::OnBlockToggleTrigger.Raise();
    EXPECT_FALSE(tiles.GetObject().ActiveSelf());

    // The qualifier is needed: inside a test body the plain name Test finds the base class
    // testing::Test.
    auto& aimer = Spawn<game::Test>();
    aimer.Test1(Point({-3, 0, 0}));
    EXPECT_THAT(aimer.GetTransform().Forward(), IsAt(-1, 0, 0));

    Spawn<SoundPlayer>().PlayAnySoundWorld("door");
    EXPECT_THAT(TakeSounds(), testing::Contains("door"));

    auto& pool = engine::Assets::Create<RandomPoolController>("Pool");
    // A weight of 0 must keep an item from being drawn at all, even though it comes first in the
    // list.
    pool.items = {{engine::Assets::Create<AnimationEventsAsset>("Never"), 0},
                  {engine::Assets::Create<AnimationEventsAsset>("Always"), 3}};
    for (int i = 0; i < 10; ++i) EXPECT_EQ(pool.GetRandomItem()->Name(), "Always");
}

TEST_F(SceneComponentsTest, AnObstacleToursItsWaypointsUntilItsTypeChanges) {
    auto& obstacle = Spawn<Obstacle>([](Obstacle& authored) {
        // The model starts five units away from the first waypoint, so reaching it is a leg of the
        // tour as well.
        authored.model = authored.GetObject().AddChild("Model", {5, 0, 0});
        authored.type = Obstacle::Type::Both;
        authored.speed = 1;
        authored.rotating.angles = Rotating::Angles::Y;
        authored.moving.waypoints = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}};
        authored.oscillation = {20, 20};
    });
    auto& manager = Spawn<ObstacleManager>();
    const engine::Transform& model = obstacle.model->GetTransform();
    // Each leg takes one second whatever its length: 5 units to the first waypoint, 1 to each of
    // the next two, and about 1.41 back to the start.
    for (const int stop : {0, 1, 2, 0}) {
        RunFor(1);
        EXPECT_THAT(model.LocalPosition(), support::IsNear(obstacle.moving.waypoints[stop], 0.05f));
    }
    // The manager was not given the obstacle and has to collect it by itself.
    EXPECT_EQ(manager.obstacles.size(), 1u);

    // Half a second leaves the model between two waypoints, so that the freeze below can be told
    // apart from an arrival.
    RunFor(0.5f);
    EXPECT_GT(engine::Angle(model.Rotation(), engine::kIdentity), 45);
    obstacle.type = Obstacle::Type::Oscillation;
    // Read right after the change of type, with no frame in between; the model must not move from
    // here, and its tilt must go to 20.
    const engine::Vector3 stopped = model.LocalPosition();
    RunFor(1);
    EXPECT_EQ(model.LocalPosition(), stopped);
    EXPECT_NEAR(model.EulerAngles().z, 20, 0.01f);
}

TEST_F(SceneComponentsTest, AScoreReachesTheNearestBlockWithinThePlatform) {
    auto& platform = Spawn<HighScorePlatform>();
    platform.minScore = 2;
    for (const int score : {4, 10}) {
        platform.blocks.emplace_back(Spawn<HighScoreBlock>([score](HighScoreBlock& block) {
            block.leftBox = block.rightBox = block.GetObject();
            block.GetObject().AddComponent<engine::MeshRenderer>();
            // The label has to exist before Set is called, which writes the score into it.
            block.GetObject().AddChild("Text").AddComponent<engine::Label>();
            // Each block stands one unit beyond its score, at 5 and at 11.
            block.GetTransform().SetPosition({0, 0, score + 1});
            block.Set(score, {255, 0, 0, 255});
        }));
    }
    EXPECT_EQ(platform.blocks[1]->GetComponentInChildren<engine::Label>()->Text(), "10x");
    EXPECT_EQ(platform.colors.size(), 42u);

    using Destination = std::pair<engine::Ref<HighScoreBlock>, float>;
    const engine::Transform& start = Point({});
    // For 5 and 6 the second value is half the score, 2.5 and 3, but 6 reaches no block. 14 lies
    // beyond the last block and still ends there, with 4 where half would be 7.
    EXPECT_EQ(platform.CalculateDestinationExact(start, 5), Destination(platform.blocks[0], 2.5f));
    EXPECT_EQ(platform.CalculateDestinationExact(start, 14), Destination(platform.blocks[1], 4.0f));
    EXPECT_EQ(platform.CalculateDestinationExact(start, 6), Destination(nullptr, 3.0f));

    platform.virtualCam = Spawn<engine::VirtualCamera>();
    Spawn<engine::VirtualCamera>([](auto& camera) {
        camera.GetObject().SetTag("FollowerCam");
        camera.SetPriority(30);
    });
    platform.StartAction(Point({}), 0);
    // The platform's camera must outrank the one tagged as following the player, so its priority
    // is 30 + 1.
    EXPECT_EQ(platform.virtualCam->Priority(), 31);
}

TEST_F(SceneComponentsTest, CollectiblesAreCountedOnceAndSavedOnRequest) {
    constexpr auto kType = CollectibleItem::Type::CollectibleType1;
    auto& manager = Spawn<CollectibleManager>();
    manager.onCurrencyChange = engine::Assets::Create<VoidEvent>("Changed");
    // With nothing collected yet there is no largest item to return, and the call throws.
    EXPECT_THROW(manager.MaxCurrencyItem(), std::logic_error);
    const engine::Ref<Collectible> gem = Spawn<Collectible>([](Collectible& pickUp) {
        pickUp.GetObject().AddComponent<engine::BoxCollider>().SetTrigger(true);
        pickUp.type = kType;
        pickUp.valueOfCollectible = 3;
    });
    // A body with another tag touches the gem and must leave it alone. The assertion stops the
    // test if the gem is gone, as the pick-up below would then mean nothing.
    Body("Guard");
    Step(3);
    ASSERT_TRUE(gem);
    Body("Player");
    // Two players touch the gem in the same step, but its value of 3 may be added once.
    Body("Player");
    Step(3);
    EXPECT_FALSE(gem);

    manager.SaveData();
    // Taking 5 from 3 stops at 0. The removal is not saved, so loading brings back the 3 that
    // SaveData wrote.
    manager.RemoveAmount(5, kType);
    EXPECT_EQ(manager.GetCollectibleType1Amount(), 0);
    manager.LoadData();
    EXPECT_EQ(manager.MinCurrencyItem().amount, 3);
}

}  // namespace
