/*
 * Places handlers and items in a physics world and checks how the handlers react as things enter,
 * leave or disappear. Reach comes from a trigger sphere on the handler and a box on the item, so a
 * moved object counts only after the world has run for a moment. DistanceReachHandler is the
 * exception: it is given a point or a transform and a distance to watch.
 */
#include "engine/physics/rigidbody.h"
#include "foundation/interaction/distance_reach_handler.h"
#include "foundation/interaction/interactable_item_handler.h"
#include "foundation/interaction/jump_controller.h"
#include "support/world_test.h"

namespace game {
namespace {

// Makes CurrentState and GetClosestItem callable from the tests and leaves the action itself
// empty, so that only the bookkeeping of the base class is observed.
struct Collector : InteractableItemHandler<InteractionItem> {
    using InteractableItemHandler::CurrentState;
    using InteractableItemHandler::GetClosestItem;

    void ChangeAction(bool, bool) override {}
    void OnItemRemoved(InteractionItem&) override {}
    void OnInteractionDenied(InteractionItem&) override { ++denials; }

    int denials = 0;
};

class InteractionTest : public support::WorldTest {
protected:
    // The sphere of radius 3 sets the numbers used below: items at 1 or 2 are in reach of a
    // handler at the origin, and one at 9 is not. The kinematic body keeps forces from moving the
    // handler.
    template <class Handler>
    Handler& SpawnHandler() {
        return Spawn<Handler>([](engine::Component& handler) {
            auto& reach = handler.GetObject().AddComponent<engine::SphereCollider>();
            reach.SetTrigger(true);
            reach.SetRadius(3);
            handler.GetObject().AddComponent<engine::Rigidbody>().isKinematic = true;
        });
    }

    template <class Item>
    Item& SpawnItem(float x) {
        return Spawn<Item>([x](engine::Component& item) {
            item.GetTransform().SetPosition({x, 0, 0});
            item.GetObject().AddComponent<engine::BoxCollider>();
        });
    }

    InteractionItem& Drop(const char* id, float x) {
        auto& item = SpawnItem<InteractionItem>(x);
        item.id = id;
        return item;
    }
};

TEST_F(InteractionTest, OnlyListedUsableLivingItemsKeepTheActionOn) {
    auto& collector = SpawnHandler<Collector>();
    collector.interactableIdList = {"coin"};
    // The rock lies nearest of all, so an unlisted item wrongly taken in would show up in
    // GetClosestItem.
    InteractionItem& rock = Drop("rock", 0);
    InteractionItem& near = Drop("coin", 1);
    near.SetInteractDisabled(true);
    RunFor(0.1f);
    EXPECT_FALSE(collector.CurrentState());
    // No step runs between this call and the check, so the state has to follow the item's flag
    // directly.
    near.SetInteractDisabled(false);
    EXPECT_TRUE(collector.CurrentState());

    InteractionItem& far = Drop("coin", 2);
    RunFor(0.1f);
    EXPECT_EQ(collector.GetClosestItem({}), &near);
    engine::Destroy(near.GetObject());
    Step();
    EXPECT_EQ(collector.GetClosestItem({}), &far);

    far.GetTransform().SetPosition({9, 0, 0});
    rock.GetTransform().SetPosition({9, 0, 0});
    RunFor(0.1f);
    EXPECT_FALSE(collector.CurrentState() || collector.AnyItem());
    // Two items were unusable when they came into reach: the rock is not on the list, and near was
    // still disabled.
    EXPECT_EQ(collector.denials, 2);
}

TEST_F(InteractionTest, TheModelStandsOnTheHighestObstacleInReach) {
    auto& jumper = SpawnHandler<JumpController>();
    jumper.jumpTarget = jumper.GetObject().AddChild("Model").GetTransform();
    SpawnItem<JumpObstacle>(1).targetY = 0.3f;
    auto& high = SpawnItem<JumpObstacle>(2);
    high.targetY = 0.8f;
    // The obstacles stand at 1 and 2. From 0 both are in reach and the higher one wins with 0.8,
    // from -2 only the lower one is left with 0.3, and from -9 the model returns to 0.
    for (const auto& [x, height] : {std::pair{0.0f, 0.8f}, {-2.0f, 0.3f}, {-9.0f, 0.0f}}) {
        jumper.GetTransform().SetPosition({x, 0, 0});
        RunFor(0.4f);
        EXPECT_FLOAT_EQ(jumper.jumpTarget->LocalPosition().y, height);
    }
}

TEST_F(InteractionTest, ReachIsReportedOnceAndNotForATargetThatVanishes) {
    auto& handler = Spawn<DistanceReachHandler>([](auto& authored) { authored.SetEnabled(false); });
    int reaches = 0;
    handler.onReach.Add([&] { ++reaches; });
    // The target lies at exactly the given distance, 2, which counts as reached, and the two
    // further steps must not report it again.
    handler.Track(engine::Vector3(2, 0, 0), 2);
    Step(3);
    EXPECT_EQ(reaches, 1);

    engine::SceneObject& target = engine::Scenes::Active().Add("Target", {5, 0, 0});
    handler.Track(target.GetTransform(), 2);
    // The target was 5 away with a limit of 2 when it vanished. Tracking has to end there, with
    // the handler disabled and no second report.
    engine::Destroy(target);
    Step(3);
    EXPECT_EQ(reaches, 1);
    EXPECT_FALSE(handler.Enabled());
}

}  // namespace
}  // namespace game
