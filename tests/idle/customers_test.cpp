/*
 * Covers customers in two settings: queues that follow roads, and single customers that walk over
 * a floor to slots. In the road tests a manager creates walkers on connected roads, and each
 * road's customer count and capacity decide who may enter, who waits and where. In the slot tests
 * a customer is sent to slots through LoadPath, and the slots' reached and released events are
 * recorded in order. Both use a customer that counts its arrivals and snaps, so a repeated or
 * missing call shows up as a wrong number.
 */
#include "content/characters/customers.h"

#include "engine/animation/animator.h"
#include "idle/customers/customer_road.h"
#include "idle/customers/road_controller.h"
#include "idle/customers/road_manager.h"
#include "quests/canteen/customer_request_manager.h"
#include "quests/customers/customer_slot.h"
#include "support/people_test.h"

namespace game {
namespace {

using support::IsAt;
using testing::ElementsAre;

// Replaces the two hooks with counters, so tests can tell how often the brain called them without
// any further behaviour running.
struct Customer : CustomerBrain {
    void OnPointReached() override { ++stops; }
    void ExecuteSnapAction() override { ++snaps; }

    int stops = 0;
    int snaps = 0;
};

class RoadTest : public support::PeopleTest {
protected:
    /// Lays out the roads, and starts them.
    void Lay(const std::function<void()>& roads) {
        // The manager and its follow distance are set before the callback runs, so the callback
        // can connect roads to it or override the distance. Capacities are read only after the
        // step that follows.
        Build("Roads", [&](engine::SceneObject& root) {
            manager = content::AddRoadManager(root, QuestType::Food);
            manager->maxFollowDistance = 1;
            roads();
        });
        Step();
    }

    CustomerRoad& Road(float fromX, float toX) {
        return content::AddRoad(*manager, "Road", {{{fromX, 0, 0}}, {{toX, 0, 0}}});
    }

    static engine::Template& Walker() {
        return engine::Template::Define(
            "Customer", [](engine::SceneObject& root) { content::FurnishRoadCustomer(root.AddComponent<Customer>()); });
    }

    RoadController& Arrive(CustomerRoad& road) {
        road.roadControllerTemplate = Walker();
        manager->CreateCustomer(road);
        // Returns the newest walker on the road, which is the one just created, so calling this
        // twice yields the front of the queue and then the one behind.
        return *manager->customersPerRoad[road].back();
    }

    static float X(const RoadController& controller) { return controller.GetTransform().Position().x; }

    engine::Ref<RoadManager> manager;
};

TEST_F(RoadTest, CustomersQueueBehindAStopUntilTheRoadIsFullAndLeaveWhenServed) {
    engine::Ref<CustomerRoad> counter, exit;
    Lay([&] {
        counter = content::AddRoad(*manager, "Counter", {{{0, 0, 0}}, {{4, 0, 0}, true}});
        exit = Road(4, 6);
        content::Connect(*counter, *exit);
        content::SpawnOn(*counter, Walker(), 0.6f, 0.8f);
    });
    RunFor(2);
    EXPECT_EQ(counter->CurrentRoadState(), CustomerRoad::RoadState::Empty);

    RunFor(8);
    // A copy, because the manager's list changes once the front customer leaves. Here index 0 goes
    // on meaning that customer.
    const auto queue = manager->customersPerRoad[counter];
    ASSERT_EQ(queue.size(), 5u);
    EXPECT_EQ(counter->CurrentRoadState(), CustomerRoad::RoadState::Full);
    // The stop is at x = 4 and the gap is 1, so the five stand at 4, 3, 2, 1 and 0, which is as
    // many as the road has room for.
    for (size_t i = 0; i < queue.size(); ++i) EXPECT_NEAR(X(*queue[i]), 4.0f - i, 0.3f) << i;
    EXPECT_EQ(queue[0]->customerBrain.As<Customer>()->stops, 1);
    EXPECT_EQ(queue[1]->customerBrain.As<Customer>()->stops, 0);
    EXPECT_EQ(queue[0]->customerBrain->type, QuestType::Food);

    queue[0]->ResumeCustomerMovement();
    RunFor(2);
    // The exit road leads nowhere further, so the served customer is destroyed at its end. The
    // reference turns false and the exit's count returns to 0.
    EXPECT_FALSE(queue[0]);
    EXPECT_EQ(exit->currentCustomerCount, 0);
    EXPECT_NEAR(X(*queue[1]), 4, 0.01f);
    EXPECT_EQ(queue[1]->customerBrain.As<Customer>()->stops, 1);
}

TEST_F(RoadTest, TheCapacityIsWhatFitsOnThePath) {
    engine::Ref<CustomerRoad> road;
    Lay([&] {
        manager->maxFollowDistance = 0.2f;
        road = Road(0, 2);
    });
    // A length of 2 with gaps of 0.2 makes 10 gaps, and both ends can be occupied: 10 + 1 = 11.
    EXPECT_EQ(road->maxCustomerCount, 11);
}

TEST_F(RoadTest, AtAForkTheLeastCrowdedOpenRoadIsTaken) {
    engine::Ref<CustomerRoad> start, beyond;
    std::vector<engine::Ref<CustomerRoad>> forks;
    Lay([&] {
        start = Road(0, 4);
        beyond = Road(8, 12);
        for (int i = 0; i < 3; ++i) content::Connect(*start, *forks.emplace_back(Road(4, 8)));
    });
    RoadController& walker = Arrive(*start);
    // Writes the counts straight onto the roads and asks for a choice, so each case is decided
    // without anybody walking.
    const auto choice = [&](std::vector<int> counts) {
        for (size_t i = 0; i < forks.size(); ++i) forks[i]->currentCustomerCount = counts[i];
        return walker.TryGetEmptySpline(*start);
    };
    // Roads 1 and 2 tie at 0, and the one connected earlier wins.
    EXPECT_EQ(choice({2, 0, 0}), forks[1]);
    // A road switched off is passed over even with the lowest count, so 1 on road 2 beats 2 on
    // road 0.
    forks[1]->GetObject().SetActive(false);
    EXPECT_EQ(choice({2, 0, 1}), forks[2]);

    forks[0]->isBridge = true;
    content::Connect(*forks[0], *beyond);
    // Each road here is 4 long with a gap of 1 and holds 5. A bridge is judged together with the
    // road after it: 1 + 3 leaves a place, while 1 + 4 fills it. Road 1 is off and road 2 is full
    // at 5, so in the second case there is no choice left and the walker pauses.
    beyond->currentCustomerCount = 3;
    EXPECT_EQ(choice({1, 0, 5}), forks[0]);
    beyond->currentCustomerCount = 4;
    EXPECT_FALSE(choice({1, 0, 5}));
    EXPECT_TRUE(walker.isPaused);
}

TEST_F(RoadTest, SomebodyWithNowhereToGoWaitsAtTheEndAndTriesAgain) {
    engine::Ref<CustomerRoad> first, second;
    Lay([&] { content::Connect(*(first = Road(0, 1)), *(second = Road(1, 20))); });
    second->GetObject().SetActive(false);
    RoadController& walker = Arrive(*first);
    RunFor(3);
    EXPECT_NEAR(X(walker), 1, 0.01f);

    // Nothing is called on the walker after this. It has to notice by itself that the road has
    // opened, and its place in the counts then moves from the first road to the second.
    second->GetObject().SetActive(true);
    RunFor(1.5f);
    EXPECT_GT(X(walker), 1.5f);
    EXPECT_EQ(first->currentCustomerCount, 0);
    EXPECT_EQ(second->currentCustomerCount, 1);
}

TEST_F(RoadTest, SomebodyWhoLeavesTheRoadNoLongerHoldsUpTheNext) {
    engine::Ref<CustomerRoad> road;
    Lay([&] { road = content::AddRoad(*manager, "Road", {{{0, 0, 0}}, {{3, 0, 0}, true}}); });
    RoadController& front = Arrive(*road);
    RoadController& behind = Arrive(*road);
    RunFor(3);
    front.SetDisabled();
    // Leaving twice must lower the count once, from 2 to 1, and resuming afterwards must not put
    // the customer back on the road. The object itself survives, so two customers are still found.
    front.SetDisabled();
    front.ResumeCustomerMovement();
    RunFor(1);
    EXPECT_EQ(road->currentCustomerCount, 1);
    EXPECT_NEAR(X(behind), 3, 0.01f);
    EXPECT_EQ(engine::FindComponents<Customer>().size(), 2u);
}

class CustomerTest : public support::PeopleTest {
protected:
    // These customers walk on the floor's mesh and not along a road, so no road manager is needed.
    CustomerTest() { AddFloor(); }

    Customer& NewCustomer(bool takesChair = false) {
        auto& customer = Spawn<Customer>(
            [](Customer& made) { content::FurnishCustomer(made, {content::currencies::kCleanClothes}); });
        customer.Init(nullptr, QuestType::Infirmary);
        // With this set, the customer settles at the first slot it reaches and ignores later ones,
        // as somebody taking a chair would.
        customer.InitWithPath({.executePathReachOnce = takesChair});
        return customer;
    }

    CustomerSlot& Slot(const std::string& name, engine::Vector3 position) {
        auto& slot = Point(position).GetObject().AddComponent<CustomerSlot>();
        slot.onPointReached.Add([this, name] { notes.push_back(name + " reached"); });
        slot.onPointReleased.Add([this, name] { notes.push_back(name + " released"); });
        return slot;
    }

    std::vector<std::string> notes;
};

TEST_F(CustomerTest, MovingUpAQueueFreesTheSlotBehind) {
    Customer& customer = NewCustomer();
    CustomerSlot& back = Slot("back", {2, 0, 0});
    CustomerSlot& front = Slot("front", {4, 0, 0});
    customer.LoadPath(back);
    RunFor(2);
    // Loading the slot it already stands on changes nothing: no further note is recorded, and the
    // snaps end at 2, one for each slot reached, despite three calls.
    customer.LoadPath(back);
    customer.LoadPath(front);
    EXPECT_FALSE(back.IsDisabled());
    // The slot ahead is held from the moment the customer sets off, before it arrives, while the
    // one behind is already free.
    EXPECT_TRUE(front.IsDisabled());

    RunFor(2);
    EXPECT_THAT(notes, ElementsAre("back reached", "back released", "front reached"));
    EXPECT_EQ(customer.snaps, 2);
    EXPECT_THAT(customer.GetTransform().Position(), IsAt(4, 0, 0, 0.1f));
}

TEST_F(CustomerTest, AChairCanBeChangedOnlyOnTheWayToIt) {
    Customer& customer = NewCustomer(true);
    customer.LoadPath(Slot("first", {4, 0, 0}));
    // The first slot is given up on the way, so it is released without having been reached. After
    // the second has been reached, the third request leaves no note.
    customer.LoadPath(Slot("second", {0, 0, 2}));
    RunFor(2);
    customer.LoadPath(Slot("third", {0, 0, 4}));
    RunFor(2);
    EXPECT_THAT(notes, ElementsAre("first released", "second reached"));
}

TEST_F(CustomerTest, WishesGoToTheCanteenAndCompletionsToTheQuests) {
    auto& orders = Spawn<CustomerRequestManager>();
    Customer& first = NewCustomer();
    Customer& second = NewCustomer();
    first.InvokeCurrentRequest({.amount = 3});
    second.InvokeCurrentRequest({.amount = 1});
    first.InvokeCurrentRequest({.amount = 2});
    // A customer has one open request: the later wish for 2 replaces its own 3 at index 0 instead
    // of adding a third entry.
    EXPECT_EQ(orders.GetRequestByIndex(0)->amount, 2);
    EXPECT_FALSE(orders.GetRequestByIndex(2));

    std::vector<QuestType> served;
    CustomerBrain::onRequestComplete.Add([&](QuestType type) { served.push_back(type); });
    first.OnRequestComplete();
    // The reported type is the one handed to Init, not something taken from the request.
    EXPECT_THAT(served, ElementsAre(QuestType::Infirmary));
}

TEST_F(CustomerTest, TheSpeedClosesInOnItsTargetAndNeverOvershoots) {
    Customer& customer = NewCustomer();
    Step();
    // One frame covers a tenth of the way from 0 to 2. With time running ten times as fast, a
    // single frame is enough to arrive, and the result must stop at exactly 2.
    EXPECT_NEAR(customer.LerpTargetSpeed(2), 0.2f, 1e-4f);
    engine::Time::SetScale(10);
    Step();
    EXPECT_NEAR(customer.LerpTargetSpeed(2), 2, 1e-4f);
}

TEST_F(CustomerTest, ABehaviourPlaysOnTheLookThatItWasGiven) {
    Customer& customer = NewCustomer();
    // Taking on a look replaces the character's animator, so this comes first. The behaviour then
    // has to play on the new animator, which is the one read below.
    customer.GetAppearance();
    customer.ExecuteBehaviour(BehaviourAnimationType::Coughing);
    Step(2);
    EXPECT_EQ(customer.characterAnimator->animator->StateName(), "Coughing");
}

}  // namespace
}  // namespace game
