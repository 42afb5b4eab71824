/*
 * Tests the flag store and what hangs on it: conditions, invokers that raise flags, listeners that
 * group conditions, and effects that follow listeners. A change to the manager is broadcast,
 * listeners then work out their groups again and report, and setters play or reset effects. The
 * fixture counts broadcasts and collects the reports of all its listeners in one list, so a test
 * with several listeners checks their state instead. Flags are raised before or after spawning on
 * purpose, since a listener also reports when it is enabled.
 */
#include "content/flags.h"
#include "engine/data/json.h"
#include "foundation/states/current_level_progress_controller.h"
#include "foundation/states/game_state_manager.h"
#include "foundation/states/remote_game_state_listener.h"
#include "foundation/states/state_activity_setter.h"
#include "foundation/states/state_condition.h"
#include "support/world_test.h"

namespace game {
namespace {

using namespace content::flags;
using testing::ElementsAre;

// Any flags of the catalogue serve; only the last is permanent.
constexpr char kA[] = "level_gym", kB[] = "level_mine", kC[] = "level_food", kLasting[] = "dig2_unlocked";

class GameStateTest : public support::WorldTest {
protected:
    GameStateTest() {
        // The member initialisers have run by now, so the manager exists and the counter is 0.
        GameStateManager::OnStateChanged.Add(&manager, [this] { ++broadcasts; });
    }

    void Raise(const char* id, float value = 0) { manager.SetActiveState(Held(id), true, value); }
    void Clear(const char* id) { manager.SetActiveState(Held(id), false); }
    bool IsHeld(const char* id) { return manager.IsStateActive(Held(id)); }

    template <class Listener = GameStateListener>
    Listener& Listen(std::vector<GameStateActivityHandler> groups = {}, bool manualLoad = false) {
        return Spawn<Listener>([&](Listener& listener) {
            listener.activityHandlers = groups;
            listener.manualLoad = manualLoad;
            // Subscribed during the spawn callback, so the report made on enabling is recorded
            // too.
            listener.onStateUpdated.Add([this](bool active) { reports.push_back(active); });
        });
    }

    // Wraps the groups in the outer object and reads snake_case keys, the form that remote data
    // arrives in.
    static RemoteStateData Remote(const std::string& groups) {
        return engine::FromJson<RemoteStateData>("{\"data\": [" + groups + "]}", engine::JsonForm::SnakeCase);
    }

    GameStateManager& manager = Spawn<GameStateManager>([](auto& made) { made.dataContainer = Container(); });
    engine::SceneObject& object = engine::SceneObject::Create("Invokers");
    int broadcasts = 0;
    std::vector<bool> reports;
};

TEST_F(GameStateTest, ConditionsTestPresenceAndValue) {
    Raise(kA, 1.00005f);
    // Equality has a small tolerance: 1.00005 equals 1 but not 1.0003. The ordered tests have
    // none, so 1.00005 is not at most 1. A flag that is not held fails every value test, and a
    // condition that wants absence fails on a held flag whatever its value.
    const std::pair<GameStateData, bool> cases[] = {
        {Held(kA), true},       {Held(kB), false},       {Absent(kA), false},
        {Absent(kB), true},     {EqualTo(kA, 1), true},  {EqualTo(kA, 1.0003f), false},
        {AtLeast(kA, 1), true}, {AtLeast(kA, 2), false}, {AtMost(kA, 2), true},
        {AtMost(kA, 1), false}, {AtMost(kB, 2), false},  {{Get(kA), false, ValueConditionType::Equal, 7}, false},
    };
    // The pointer difference prints the index of a failing case.
    for (const auto& entry : cases) EXPECT_EQ(manager.IsStateActive(entry.first), entry.second) << &entry - cases;
    EXPECT_EQ(manager.LogString(), "Active game states:\nlevel_gym 1.00005\n");
}

TEST_F(GameStateTest, BroadcastsEveryRaiseButOnlyRealRemovals) {
    manager.ClearStates();
    Clear(kA);
    manager.RemoveStates({Get(kA)});
    EXPECT_EQ(broadcasts, 0);

    Raise(kA, 5);
    Raise(kA, 5);
    manager.AddStates({Get(kA)});
    // Raising the same flag twice broadcasts twice, even with an equal value, but adding a flag
    // already held is silent.
    EXPECT_EQ(broadcasts, 2);

    manager.AddStates({Get(kA), Get(kB), Get(kLasting)});
    // Two new flags added in one call make one broadcast, and kA keeps its value of 5.
    EXPECT_EQ(broadcasts, 3);
    EXPECT_TRUE(manager.IsStateActive(EqualTo(kA, 5)));

    manager.ClearStates();
    manager.ClearStates();
    // The two clears add two broadcasts between them, from 3 to 5, while two flags go and the
    // permanent one stays.
    EXPECT_EQ(broadcasts, 5);
    EXPECT_EQ(manager.HeldStates().size(), 1u);
    EXPECT_TRUE(IsHeld(kLasting));
}

TEST_F(GameStateTest, AnInvokerClearsTheFlagsItExcludesOnlyWhenRaising) {
    GameStateInvoker& invoker = AddInvoker(object, kA, {kB, kC});
    manager.AddStates({Get(kB), Get(kC)});
    invoker.SetActiveState(false);
    // An empty flag reference is ignored, so the excluded flags are not cleared for it either.
    invoker.SetActiveState(engine::Ref<GameState>(), true);
    EXPECT_TRUE(IsHeld(kB));

    broadcasts = 0;
    invoker.SetActiveState(true, 3);
    // Two excluded flags are removed and one is raised, which makes three broadcasts.
    EXPECT_EQ(broadcasts, 3);
    EXPECT_EQ(manager.LogString(), "Active game states:\nlevel_gym 3\n");
    EXPECT_TRUE(invoker.LastState());
}

TEST_F(GameStateTest, AListenerReportsOnEnablingAndOnChangeOfAllItsGroups) {
    // All groups must hold at once. The last one is empty and counts as holding, otherwise the
    // listener could never report true.
    GameStateListener& listener = Listen({AnyOf({Held(kA), Held(kB)}), AllOf({Absent(kC)}), AnyOf({})});
    Raise(kA);
    Raise(kB);
    Raise(kC);
    // False comes from enabling and true from kA. Raising kB changes nothing and is not reported;
    // kC then breaks the second group.
    EXPECT_THAT(reports, ElementsAre(false, true, false));

    listener.SetEnabled(false);
    Clear(kC);
    // A disabled listener keeps its last answer although its groups hold again; enabling it works
    // the answer out afresh.
    EXPECT_FALSE(listener.IsStateActive());
    listener.SetEnabled(true);
    EXPECT_TRUE(listener.IsStateActive());
}

TEST_F(GameStateTest, AManualListenerWaitsToBeAsked) {
    GameStateListener& listener = Listen({AllOf({Held(kA)})}, true);
    Raise(kA);
    // The flag is held, but a manual listener does not react to the broadcast. It takes notice
    // once UnForceLoadActivity is called.
    EXPECT_FALSE(listener.IsStateActive());
    listener.UnForceLoadActivity();
    listener.UnForceLoadActivity();
    EXPECT_THAT(reports, ElementsAre(false, true));
}

TEST_F(GameStateTest, ARemoteListenerIsInertUntilLoadedAndDropsUnknownFlags) {
    auto& listener = Listen<RemoteGameStateListener>();
    // Data without groups does not start the listener, so the raise below brings no report.
    listener.LoadRemoteData(RemoteStateData());
    Raise(kA, 1);
    EXPECT_TRUE(reports.empty());

    const auto data = Remote(R"({"activity_type": "all_states_active", "states": [
        {"game_state": "level_gym", "is_active": true, "type": "greater_or_equal", "value": 2},
        {"game_state": "no_such_flag", "is_active": true}]})");
    listener.LoadRemoteData(data);
    listener.LoadRemoteData(data);
    listener.SetEnabled(false);
    Raise(kA, 2);
    // Each load reports, even when the answer is the same: 1 is below the required 2, hence two
    // times false. The true arrives after disabling, so a loaded remote listener goes on following
    // broadcasts. The unknown flag was dropped, or the group could not hold.
    EXPECT_THAT(reports, ElementsAre(false, false, true));
}

TEST_F(GameStateTest, ARemoteGroupLeftWithoutKnownFlagsHolds) {
    // Kept as the studio wrote it: a feature whose remote conditions name only missing flags is always on.
    auto& listener = Listen<RemoteGameStateListener>();
    listener.LoadRemoteData(Remote(R"({"activity_type": "all_states_active", "states": [
        {"game_state": "no_such_flag", "is_active": true}, {"game_state": "nor_this", "is_active": false}]})"));
    Raise(kA);
    EXPECT_TRUE(listener.IsStateActive());
    // The one report comes from loading; raising kA cannot change a group that has no conditions
    // left.
    EXPECT_THAT(reports, ElementsAre(true));
}

TEST_F(GameStateTest, ARemoteGroupOfUnknownTypeNeverHoldsAndDisturbsNobody) {
    auto& broken = Listen<RemoteGameStateListener>();
    broken.LoadRemoteData(
        Remote(R"({"activity_type": 7, "states": [{"game_state": "level_gym", "is_active": true}]})"));
    // Spawned after the broken listener, and it must still be told of the raise despite the
    // other's unusable group.
    GameStateListener& sound = Listen({AllOf({Held(kA)})});
    Raise(kA);

    EXPECT_FALSE(broken.IsStateActive());
    EXPECT_TRUE(sound.IsStateActive());
    EXPECT_EQ(Logged("activity_type 7"), 1);
}

// Remembers whether it was last played or reset, which is all the effect tests need.
struct Lamp : BaseAnimationEffect {
    bool isOn = false;
    void PlayEffect() override { isOn = true; }
    void ResetEffect() override { isOn = false; }
};

TEST_F(GameStateTest, EffectsFollowAListenerAndADuoNeedsItsRemoteHalf) {
    Raise(kA);
    Lamp &single = Spawn<Lamp>(), &both = Spawn<Lamp>();
    GameStateListener& local = Listen({AllOf({Held(kA)})});
    auto& duo = Spawn<StateListenerDuo>([&](auto& made) {
        made.gameStateListener = local;
        made.remoteGameStateListener = Listen<RemoteGameStateListener>();
    });
    Spawn<StateActivitySetter>([&](auto& made) {
        made.gameStateListener = local;
        made.effectsContainer.effects = {single};
    });
    Spawn<StateActivitySetterDuo>([&](auto& made) {
        made.gameStateListener = duo;
        made.effectsContainer.effects = {both};
    });
    // The local half already holds, but empty data leaves the remote half unloaded, and the duo
    // needs both.
    duo.LoadRemoteData(RemoteStateData());
    EXPECT_TRUE(single.isOn);
    EXPECT_FALSE(both.isOn);

    // Requires kB to be absent, which it is, so the remote half holds at once. Clearing kA then
    // breaks the local half and turns off both lamps.
    duo.LoadRemoteData(Remote(R"({"states": [{"game_state": "level_mine", "is_active": false}]})"));
    EXPECT_TRUE(both.isOn);
    Clear(kA);
    EXPECT_FALSE(single.isOn || both.isOn);
}

TEST_F(GameStateTest, ProgressIsRaisedOncePerEnabling) {
    Spawn<CurrentLevelProgressController>([&](auto& made) {
        made.stateListener = Listen({AllOf({Held(kA)})});
        made.levelStateInvoker = AddInvoker(object, kB);
        made.currentLevelStateInvoker = AddInvoker(object, kC);
    });
    Raise(kA);
    EXPECT_TRUE(IsHeld(kB) && IsHeld(kC));

    manager.ClearStates();
    // The listener has gone off and on again, but the controller has already done its work since
    // it was enabled, so the cleared flags stay down.
    Raise(kA);
    EXPECT_FALSE(IsHeld(kB) || IsHeld(kC));
}

struct IsEven : MultiItemCondition<int> {
    bool CheckCondition(const int& item) const override { return item % 2 == 0; }
};

TEST_F(GameStateTest, ItemConditionsCombineByTargetAndAny) {
    struct Case {
        std::vector<int> items;
        bool targetState, any, passes;
    };
    // Without any, each item's result must equal the target; with it, one match is enough. So {1,
    // 2} with target false fails because 2 is even, while {2, 1} passes through 1 once any is set.
    // An empty list fails.
    const Case cases[] = {{{2, 4}, true, false, true},  {{2, 3}, true, false, false},  {{3, 2}, true, true, true},
                          {{1, 3}, false, false, true}, {{1, 2}, false, false, false}, {{2, 1}, false, true, true},
                          {{2, 4}, false, true, false}, {{}, true, false, false}};
    // One condition serves all cases, so each pass has to set all three fields.
    IsEven& condition = Spawn<IsEven>();
    for (const Case& entry : cases) {
        condition.items = entry.items;
        condition.targetState = entry.targetState;
        condition.any = entry.any;
        EXPECT_EQ(StateConditionHandler{{condition}}.IsAvailable(), entry.passes) << &entry - cases;
    }
    // A handler with no conditions passes, unlike a condition with no items.
    EXPECT_TRUE(StateConditionHandler().IsAvailable());
}

}  // namespace
}  // namespace game
