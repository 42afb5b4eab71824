/*
 * Checks how an event keeps its listeners: which entry a removal takes, what a raise does when
 * listeners change the event, and when subscriptions end. Listeners append to a string, so the
 * order of calls can be read from it.
 */
#include "support/world_test.h"

namespace engine {
namespace {

struct Ear : Component {
    void Hear(int number) { heard += std::to_string(number); }
    void Flinch() { heard += '!'; }

    std::string heard;
};

using EventTest = support::WorldTest;

TEST_F(EventTest, RemovalTakesOneEntryOfThatOwnerAndMethod) {
    Event<int> event;
    Ear& left = Spawn<Ear>();
    Ear& right = Spawn<Ear>();
    event.Add(&left, &Ear::Hear);
    event.Add(&left, &Ear::Flinch);
    event.Add(&left, &Ear::Hear);
    event.Add(&right, &Ear::Hear);
    // Right never added Flinch, so nothing goes, and left's entry for the same method stays.
    event.Remove(&right, &Ear::Flinch);
    event.Raise(1);
    // Takes the later of left's two Hear entries: the first raise gave "1!1", the second adds
    // "2!".
    event.Remove(&left, &Ear::Hear);
    event.Raise(2);
    EXPECT_EQ(left.heard, "1!12!");
    EXPECT_EQ(right.heard, "12");
}

TEST_F(EventTest, ARaiseWalksASnapshotWhateverItsListenersDo) {
    auto event = std::make_unique<Event<int>>();
    Ear& ear = Spawn<Ear>();
    event->Add(&ear, [&](int number) {
        event->RemoveAll(&ear);
        event->Add(&ear, &Ear::Flinch);
        event->Raise(number + 1);
        // Even the event itself is destroyed here. The outer raise still goes on to Hear with its
        // own 1, after the nested raise has called only Flinch.
        event.reset();
    });
    event->Add(&ear, &Ear::Hear);
    event->Raise(1);
    EXPECT_EQ(ear.heard, "!1");
}

TEST_F(EventTest, DropsDeadOwnersSurvivesFaultsAndKeepsAuthoredListeners) {
    Event<int> event;
    Ear& dead = Spawn<Ear>();
    Ear& ear = Spawn<Ear>();
    event.Add(&dead, [] { FAIL() << "its owner is gone"; });
    event.Add([] { throw std::runtime_error("deaf"); });
    event.AddAuthored(&ear, &Ear::Hear);
    event.Add(&ear, &Ear::Flinch);
    Destroy(dead);
    Step();
    event.Raise(1);
    EXPECT_EQ(TakeFaults(), 1);
    // Clear removes Flinch but not the authored Hear, so the second raise adds only "2".
    event.Clear();
    event.Raise(2);
    EXPECT_EQ(ear.heard, "1!2");
}

// An event of a class outlives every world, as it does from one test to the next.
TEST(EventWorldTest, ASubscriptionMadeInAWorldEndsWithItAndOneMadeOutsideStays) {
    Event<> event;
    int outside = 0;
    int inside = 0;
    event.Add([&] { ++outside; });
    {
        World world;
        // No owner is named, yet the subscription is tied to the world alive at this moment.
        event.Add([&] { ++inside; });
        event.Raise();
    }
    event.Raise();
    World next;
    event.Raise();
    EXPECT_EQ(outside, 3);
    EXPECT_EQ(inside, 1);
    EXPECT_EQ(event.ListenerCount(), 1);
}

}  // namespace
}  // namespace engine
