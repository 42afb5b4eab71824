/*
 * Covers independent helpers for numbers, switches, rays, slots, spawn points, connection state,
 * skinned bones and recorded touches. Objects are placed at known positions in the active scene,
 * so distances and ray hits can be worked out by hand. Several helpers keep state between calls,
 * such as the collider hit last or the slots already handed out, so the order of calls is part of
 * what is checked.
 */
#include <climits>

#include "engine/physics/collider.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_rect.h"
#include "foundation/events/event_channel.h"
#include "foundation/rendering/skinned_mesh_root_bone_setter.h"
#include "foundation/utilities/action_utils.h"
#include "foundation/utilities/activity_state_checker.h"
#include "foundation/utilities/bitwise.h"
#include "foundation/utilities/fibonacci.h"
#include "foundation/utilities/internet_connection_checker.h"
#include "foundation/utilities/ray_caster.h"
#include "foundation/utilities/slot_controller.h"
#include "foundation/utilities/spawner.h"
#include "foundation/utilities/touch_creator.h"
#include "platform/net/reachability.h"
#include "support/ui_test.h"

namespace game {
namespace {

class UtilitiesTest : public support::UiTest {
protected:
    static engine::SceneObject& Place(const char* name, engine::Vector3 position) {
        return engine::Scenes::Active().Add(name, position);
    }
};

TEST_F(UtilitiesTest, NumbersHoldAtTheirLimits) {
    int64_t previous = 1, current = 0;
    // At each turn current is the Fibonacci number of index and previous the one before it, which
    // is why previous starts at 1. Index 46 is the last whose number fits in an int. The sums are
    // 64-bit because the final step already works out number 47, about 2.97 billion, for which
    // Binet returns INT_MAX.
    for (int index = 0; index <= 46; ++index, previous = std::exchange(current, current + previous)) {
        ASSERT_EQ(Fibonacci::Binet(index), current) << index;
    }
    EXPECT_EQ(Fibonacci::Binet(47), INT_MAX);
    EXPECT_EQ(Fibonacci::Simple(50, 3), 200);
    // Bit 32 lies outside an int and leaves 5 as it was, while clearing bit 0 turns 5 into 4.
    EXPECT_EQ(Bitwise::SetBitValue(32, 5), 5);
    EXPECT_EQ(Bitwise::ResetBitValue(0, 5), 4);
    // An unknown layer name adds the top bit to the mask passed in, and "Default" is bit 0.
    EXPECT_EQ(RayCaster::GetLayerMask("No such layer", RayCaster::GetLayerMask("Default")), INT_MIN | 1);
}

TEST_F(UtilitiesTest, ASwitchIsOnOnlyOnceEveryHolderHasLetGo) {
    ActivityStateChecker checker;
    // A checker that has never been told anything is off, not on.
    EXPECT_FALSE(checker.IsActive());
    // Holders are kept by id and not counted, so one release of "a" undoes both of its holds.
    for (const char* id : {"a", "a", "b"}) checker.SetState(false, id);
    checker.SetState(true, "a");
    EXPECT_FALSE(checker.IsActive());
    checker.SetState(true, "b");
    EXPECT_TRUE(checker.IsActive());
}

TEST_F(UtilitiesTest, ARayReportsEnteringStayingAndLeaving) {
    Place("A", {0, 0, 3}).AddComponent<engine::BoxCollider>();
    Place("B", {2, 0, 3}).AddComponent<engine::BoxCollider>();
    auto& ray = Spawn<RayCaster>();
    ray.startTransform = ray.GetTransform();
    // Both colliders stand at a depth of 3, well within reach of the ray.
    ray.rayLength = 5;
    ray.layerMask = engine::LayerMask::All();
    std::string notes;
    ray.onRayEnter.Add([&](engine::Collider& hit) { notes += '+' + hit.GetObject().Name(); });
    ray.onRayStay.Add([&](engine::Collider& hit) { notes += '=' + hit.GetObject().Name(); });
    ray.onRayExit.Add([&](engine::Collider& hit) { notes += '-' + hit.GetObject().Name(); });
    // The casts hit A, A, B and nothing. Stay is not reported together with enter, and on a direct
    // change from A to B the exit comes before the enter.
    for (float x : {0, 0, 2, 9}) {
        ray.offset.x = x;
        ray.CastRay();
    }
    EXPECT_EQ(notes, "+A=A-A+B-B");
    EXPECT_THAT(ActionUtils::LogInfo(ray.onRayExit), testing::StartsWith("Subscribed method length: 1\n"));
}

TEST_F(UtilitiesTest, SlotsAreHandedOutNearestFirstAndRecycledAsAWhole) {
    auto& controller = Spawn<SlotController>();
    controller.defaultSlot = Spawn<BaseSlot>();
    controller.slots = {Place("Far", {5, 0, 0}).AddComponent<BaseSlot>(),
                        Place("Near", {1, 0, 0}).AddComponent<BaseSlot>()};
    // A slot is not handed out twice until both have been used. The third call finds none left,
    // frees them together and starts again with the nearest.
    for (const char* name : {"Near", "Far", "Near"}) EXPECT_EQ(controller.GetClosestSlot({})->GetObject().Name(), name);
    for (const auto& slot : controller.slots) slot->SetDisabled(true);
    // With both slots disabled there is nothing to recycle, so the default slot is the answer.
    EXPECT_EQ(controller.GetClosestSlot({}), controller.defaultSlot);
}

TEST_F(UtilitiesTest, TheNearestSpawnPointIsNeitherTakenNorSwitchedOff) {
    auto& spawner = Spawn<Spawner>();
    for (float x : {1, 2, 3, 4}) spawner.place2SpawnPoints.emplace_back(Place("Point", {x, 0, 0}).GetTransform());
    Step();
    // This rules out the point at 1. The first call to closest() then gives the point at 2, and
    // marking it as taken leaves 3 for the second call.
    spawner.place2SpawnPoints[0]->GetObject().SetActive(false);
    const auto closest = [&] {
        return Spawner::GetClosestAvailablePointFor(spawner.GetTransform(), spawner.GetPoints(SpawnPlace::Place2));
    };
    closest()->IsEmpty = false;
    EXPECT_EQ(closest()->transform->Position().x, 3);
}

TEST_F(UtilitiesTest, LosingTheConnectionLocksTheGroupUntilItIsBack) {
    auto& group = Spawn<engine::CanvasGroup>();
    auto& checker = group.GetObject().AddChild("Checker").AddComponent<InternetConnectionChecker>();
    checker.onConnected = engine::Assets::Create<VoidEvent>("Connected");
    checker.onDisconnected = engine::Assets::Create<VoidEvent>("Disconnected");
    // The connection is lost first and then restored, so the second pass also proves that the lock
    // is lifted. A local network is enough to count as connected.
    for (const auto status : {platform::NetworkStatus::NotReachable, platform::NetworkStatus::LocalNetwork}) {
        platform::LocalReachability::Instance().status = status;
        RunFor(1.1f);
        EXPECT_EQ(group.Interactable(), status == platform::NetworkStatus::LocalNetwork);
    }
}

TEST_F(UtilitiesTest, BonesAreReboundByName) {
    auto& skin = Spawn<engine::SkinnedMeshRenderer>();
    // Neither bone belongs to the hips. Arm has a namesake below the new root and is replaced in
    // place, while Tail has none and becomes null.
    skin.bones = {Place("Arm", {}).GetTransform(), Place("Tail", {}).GetTransform()};
    engine::SceneObject& hips = Place("Hips", {});
    const engine::Ref<engine::Transform> arm = hips.AddChild("Arm").GetTransform();
    skin.rootBone = hips.GetTransform();
    skin.GetObject().AddComponent<SkinnedMeshRootBoneSetter>().SetSkinBones();
    EXPECT_EQ(skin.bones[0], arm);
    EXPECT_FALSE(skin.bones[1]);
}

TEST_F(UtilitiesTest, ARecordedStrokeIsPlayedBackOnceAndNotRecordedAgain) {
    engine::SceneObject& screen = Build("Screen", [](engine::SceneObject& root) {
        root.AddComponent<engine::Canvas>();
        root.AddComponent<engine::UiRaycaster>();
        root.AddComponent<engine::Image>();
    });
    auto& recorder = screen.AddComponent<TouchCreator>();
    engine::Vector2 lastUp;
    screen.AddComponent<engine::PointerRelay>().onUp.Add(
        [&](const engine::PointerEvent& event) { lastUp = event.position; });
    Drag({100, 100}, {300, 400});
    // Clearing the position means that the value checked below can come only from the playback.
    lastUp = {};
    recorder.Test();
    RunFor(1);
    EXPECT_EQ(lastUp, engine::Vector2(300, 400));
    // The playback uses up the recording, and its own touches must not be stored as a new one.
    EXPECT_TRUE(recorder.data.empty());
}

}  // namespace
}  // namespace game
