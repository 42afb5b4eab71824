/*
 * Exercises customer paths: how they fill, how those waiting move up or keep their places, and how
 * customers are handed on to beds. The tests of movement build a path without its own spawning
 * through HeldPath, fill it with Add and let simulated time pass so that the customers walk.
 * Standing then turns positions back into slot numbers, which are compared before and after
 * DequeueCustomer takes somebody out. Other tests draw customers through a handler that picks
 * between several paths, or let beds and an end point's effect react to the same path.
 */
#include "presentation/effects/effects_container.h"
#include "support/infirmary_test.h"

namespace game {
namespace {

using engine::Ref;
using testing::ElementsAre;
using testing::ElementsAreArray;

class InfirmaryPathsTest : public support::InfirmaryTest {
protected:
    /// A path that only holds the customers that a test makes.
    CustomerPath& HeldPath(float x, int slotCount, bool chairs = false) {
        return Path(x, slotCount, [chairs](CustomerPath& path) {
            path.autoSpawn = false;
            // Set, customers keep the slot they first reached; clear, they move up when one ahead
            // of them is taken.
            path.customerPathAction.executePathReachOnce = chairs;
        });
    }

    // The result is in order of creation, which the tests rely on as the order of the queue.
    static std::vector<Ref<CustomerBrain>> Add(CustomerPath& path, int count) {
        std::vector<Ref<CustomerBrain>> made;
        for (int i = 0; i < count; ++i) made.push_back(path.CreateBrain({}, false));
        return made;
    }

    static bool IsOn(const CustomerBrain& customer, const CustomerSlot& slot) {
        // Walkers need not stop exactly on a slot, so anything nearer than 0.45 counts as standing
        // on it.
        return engine::Distance(customer.GetTransform().Position(), slot.GetTransform().Position()) < 0.45f;
    }

    /// The slot each customer stands on, or -1.
    static std::vector<int> Standing(const CustomerPath& path, const std::vector<Ref<CustomerBrain>>& customers) {
        std::vector<int> places;
        for (const auto& customer : customers) {
            int place = -1;
            for (size_t i = 0; i < path.slots.size(); ++i) {
                // A customer that has been destroyed stays at -1. If two slots both lay in range,
                // the later one would win.
                if (customer && IsOn(*customer, *path.slots[i])) place = static_cast<int>(i);
            }
            places.push_back(place);
        }
        return places;
    }
};

TEST_F(InfirmaryPathsTest, StartersLeaveOneSlotFreeAndTheTimerFillsTheRest) {
    // Starters are capped at one less than the slots: 3 slots give min(3, 2) = 2, 5 slots give all
    // 3, and a single slot gives none.
    const struct { int slots, starters, placed; } cases[] = {{3, 3, 2}, {5, 3, 3}, {1, 3, 0}};
    float x = -8;
    for (const auto& each : cases) {
        SCOPED_TRACE(each.slots);
        CustomerPath& path = Path(x, each.slots, [&](CustomerPath& author) {
            author.startCustomerAmount = each.starters;
            author.spawnDuration = 1;
        });
        x += 7;
        Step();
        EXPECT_EQ(path.CustomerCount(), each.placed);
        for (int i = 0; i < each.placed; ++i) {
            EXPECT_TRUE(IsOn(*path.Customers()[i], *path.slots[i])) << "a starter is put straight on its slot";
            EXPECT_TRUE(path.Customers()[i]->isStarter);
        }
    }
    // At one customer a second the emptiest path lacks two, so 5.5 seconds leaves time for an
    // overfull path to show.
    RunFor(5.5f);
    for (const auto& path : engine::FindComponents<CustomerPath>()) {
        EXPECT_EQ(path->CustomerCount(), path->SlotCount()) << "the timer stops at a full path";
    }
    // Each path began at least one short, so whichever is found first, its last customer came from
    // the timer.
    EXPECT_FALSE(engine::FindComponents<CustomerPath>()[0]->Customers().back()->isStarter);
}

TEST_F(InfirmaryPathsTest, AQueueMovesUpAndChairsKeepTheirSitters) {
    for (const bool chairs : {false, true}) {
        SCOPED_TRACE(chairs ? "chairs" : "queue");
        CustomerPath& path = HeldPath(chairs ? 2 : -6, 3, chairs);
        const auto customers = Add(path, 3);
        RunFor(4);
        ASSERT_THAT(Standing(path, customers), ElementsAre(0, 1, 2));

        Ref<CustomerBrain> taken;
        ASSERT_TRUE(path.DequeueCustomer(taken));
        EXPECT_EQ(taken, customers[0]);
        RunFor(3);
        // Taking the front customer frees slot 0 among chairs, where the others stay on 1 and 2.
        // In a queue those two move to 0 and 1, so the last slot comes free instead.
        if (chairs) {
            EXPECT_THAT(Standing(path, {customers[1], customers[2]}), ElementsAre(1, 2));
            EXPECT_FALSE(path.slots[0]->IsDisabled());
        } else {
            EXPECT_THAT(Standing(path, {customers[1], customers[2]}), ElementsAre(0, 1));
            EXPECT_FALSE(path.slots[2]->IsDisabled());
        }
        EXPECT_EQ(path.CustomerCount(), 2);
    }
}

TEST_F(InfirmaryPathsTest, CustomersPastTheLastSlotWaitWhereTheyStandUntilThereIsRoom) {
    // VIPs are queued whatever the count; the line must not ask for a slot that is not there.
    for (const bool chairs : {false, true}) {
        SCOPED_TRACE(chairs ? "chairs" : "queue");
        CustomerPath& path = HeldPath(chairs ? 2 : -6, 2, chairs);
        auto customers = Add(path, 2);
        engine::Transform& aside = Point({chairs ? 4.0f : -4.0f, 0, 1});
        customers.push_back(path.CreateBrain(*patient, aside, {}, false));
        customers.push_back(path.CreateBrain(*patient, aside, {}, false));
        RunFor(4);
        EXPECT_EQ(path.CustomerCount(), 4);
        EXPECT_THAT(Standing(path, customers), ElementsAre(0, 1, -1, -1));
        EXPECT_THAT(customers[2]->GetTransform().Position(), support::IsNear(aside.Position(), 0.3f));

        Ref<CustomerBrain> taken;
        ASSERT_TRUE(path.DequeueCustomer(taken));
        RunFor(4);
        // With chairs, the second customer stays on slot 1 and the first of the two waiting aside
        // takes the freed slot 0. In a queue the second moves up to 0 and the waiting one gets 1.
        // The fourth has no slot either way.
        EXPECT_THAT(Standing(path, {customers[1], customers[2], customers[3]}),
                    chairs ? ElementsAre(1, 0, -1) : ElementsAre(0, 1, -1));
    }
}

TEST_F(InfirmaryPathsTest, PathsTakeTurnsAndThePriorityPathGoesFirst) {
    CustomerPath &first = HeldPath(-8, 4), &second = HeldPath(-3, 4), &priority = HeldPath(3, 2);
    auto& sorted = Spawn<SortedPathDequeueHandler>();
    const std::vector<Ref<CustomerPath>> paths = {first, second};
    const auto a = Add(first, 3), b = Add(second, 1);
    // An empty reference stands for a refused call, so one expression can check both who came and
    // that nobody did.
    const auto next = [&] {
        Ref<CustomerBrain> brain;
        return sorted.DequeueCustomer(paths, priority, brain) ? brain : Ref<CustomerBrain>();
    };

    EXPECT_EQ(next(), a[0]);
    EXPECT_EQ(next(), b[0]);
    // One customer from each of the two paths has brought the turn round to index 0 again, and the
    // VIP must leave it there.
    const auto vip = Add(priority, 1);
    EXPECT_EQ(next(), vip[0]);
    EXPECT_EQ(sorted.Index(), 0) << "a VIP takes nobody's turn";
    EXPECT_EQ(next(), a[1]);
    // The second path's turn, but it is empty: the first path serves, and the turn still moves on.
    EXPECT_EQ(sorted.Index(), 1);
    EXPECT_EQ(next(), a[2]);
    EXPECT_EQ(sorted.Index(), 0);
    // With nobody waiting on any path the call fails, and the turn stays put.
    EXPECT_FALSE(next());
    EXPECT_EQ(sorted.Index(), 0);

    // The base hands out nobody, whoever waits.
    auto& plain = Spawn<PathDequeueHandler>();
    Add(first, 1);
    Ref<CustomerBrain> brain;
    EXPECT_FALSE(plain.DequeueCustomer(paths, priority, brain));
    EXPECT_EQ(first.CustomerCount(), 1);
}

TEST_F(InfirmaryPathsTest, WaitingPatientsGetTheFreeBedsInTheirOrder) {
    InfirmaryBed &left = Bed(-4), &right = Bed(4);
    CustomerPath& path = HeldPath(-6, 3);
    auto& handler = Handler({path});
    RunFor(2);
    const auto customers = Add(path, 1);
    // The direct call hands out beds without waiting for the handler's timer. Both are free, and
    // the one made first is taken.
    handler.UpdateTasks();
    EXPECT_TRUE(left.HasCustomer());
    EXPECT_FALSE(right.HasCustomer());
    EXPECT_EQ(path.CustomerCount(), 0);

    // Another is handed the free bed by the handler's own timer.
    Add(path, 1);
    ASSERT_TRUE(RunUntil([&] { return right.HasCustomer(); }, 1.5f));
    EXPECT_TRUE(RunUntilAsking(left));
    EXPECT_TRUE(RunUntilAsking(right));
}

TEST_F(InfirmaryPathsTest, TheEndPointShowsItsEffectWhileItsSlotIsHeld) {
    // Records whether the effect is playing, so that the test can see PlayEffect and ResetEffect
    // being called.
    struct Marker : BaseAnimationEffect {
        bool on = false;
        void PlayEffect() override { on = true; }
        void ResetEffect() override { on = false; }
    };
    CustomerPath& path = HeldPath(-6, 2);
    auto& marker = Spawn<Marker>();
    Spawn<CustomerEndPointListener>([&](CustomerEndPointListener& listener) {
        listener.targetSlot = path.slots[0];
        listener.activityEffect.effects = {marker};
    });
    Add(path, 1);
    ASSERT_TRUE(RunUntil([&] { return marker.on; }, 4));
    Ref<CustomerBrain> taken;
    ASSERT_TRUE(path.DequeueCustomer(taken));
    // No time passes after the dequeue, so the effect has to be reset within that call.
    EXPECT_FALSE(marker.on);
}

}  // namespace
}  // namespace game
