/*
 * Tests the state machine's transition rules on a small door, then a ready-made machine driven by
 * key presses. The door exposes handlers under names made of Exit, Enter or Tick and a state, and
 * the machine calls them when it leaves, enters or updates that state. The handlers write a trace
 * that gives their order.
 */
#include "foundation/fsm/bob_script.h"
#include "support/world_test.h"

namespace game {
namespace {

using engine::Key;

enum class Door { Shut, Open, Broken };

struct DoorMachine : FiniteStateMachine {
    std::string trace;

    void Initialize() {
        Expose("ExitShut", [this](Door next) { trace += fmt::format("to {};", engine::EnumName(next)); });
        // Runs while the change to Open is still under way, so a further change is refused even
        // when forced.
        Expose("EnterOpen", [this](Door previous) {
            trace += fmt::format("from {};", engine::EnumName(previous));
            EXPECT_FALSE(ChangeCurrentState(Door::Broken, true));
        });
        Expose("TickOpen", [this] { trace += "tick;"; });
        InitializeFiniteStateMachine(Door::Shut, true);
    }
};

using FiniteStateMachineTest = support::WorldTest;

TEST_F(FiniteStateMachineTest, FollowsOnlyDeclaredTransitionsUnlessForced) {
    auto& door = Spawn<DoorMachine>();
    EXPECT_FALSE(door.ChangeCurrentState(Door::Open));
    EXPECT_EQ(Logged("DoorMachine: FiniteStateMachine is not initialized."), 1);

    door.Initialize();
    // The duplicate is reported, but the first entry stands and the transition works later.
    door.AddTransitionsToState(Door::Shut, {Door::Open, Door::Open});
    EXPECT_EQ(Logged("State: Shut already contains a transition for Open in DoorMachine."), 1);
    EXPECT_FALSE(door.ChangeCurrentState(Door::Broken));
    EXPECT_EQ(Logged("DoorMachine requests transition: Shut -> Broken is not a defined transition."), 1);

    Step();
    EXPECT_TRUE(door.ChangeCurrentState(Door::Open));
    Step();
    EXPECT_EQ(door.trace, "to Open;from Shut;tick;");
    EXPECT_EQ(Logged("when still transitioning"), 1);

    // 9 is a legal value of the enum's underlying type but names no state, so forcing does not
    // help.
    EXPECT_FALSE(door.ChangeCurrentState(Door{9}, true));
    EXPECT_TRUE(door.ChangeCurrentState(Door::Broken, true));
    // With the flag set, an empty list is enough for Broken to go to Shut without force.
    door.AddTransitionsToState(Door::Broken, {}, true);
    EXPECT_TRUE(door.ChangeCurrentState(Door::Shut));
}

TEST_F(FiniteStateMachineTest, BobAttacksForASecondAndComesBackFromTheDead) {
    auto& bob = Spawn<BobScript>();
    // Holds the key for one step and releases it for another, so each press is seen as a new one.
    // The declared return type converts the state for the comparisons.
    const auto press = [&](Key key) -> BobStates {
        engine::input::PressKey(key);
        engine::input::BeginFrame();
        Step();
        engine::input::ReleaseKey(key);
        engine::input::BeginFrame();
        Step();
        return bob.CurrentState();
    };

    EXPECT_EQ(press(Key::R), BobStates::Start);
    press(Key::W);
    press(Key::R);
    EXPECT_EQ(press(Key::A), BobStates::Attack);
    RunFor(1.1f);
    // No key was pressed: Attack ends by itself after its second and leads to Run.
    EXPECT_EQ(BobStates(bob.CurrentState()), BobStates::Run);
    press(Key::D);
    EXPECT_EQ(press(Key::S), BobStates::Start);
    EXPECT_EQ(Logged("I am back from the dead"), 1);
}

}  // namespace
}  // namespace game
