/*
 * Plays the fighter event through from remote settings to payment and checks what a player or
 * another system could see of it. One group of tests feeds JSON to the remote record alone; the
 * rest start a prison level and drive the event there. The path through a round is the same
 * throughout: a countdown ends, the group's state turns true, the fighters run out, the static
 * ready mark is set, the player comes near, the group is sent back and the money follows. Content
 * flags mirror these phases, so the order in which a test waits for them matters.
 */
#include "content/flags.h"
#include "engine/audio/audio.h"
#include "engine/engine.h"
#include "engine/ui/button.h"
#include "firstplay/tutorials/on_boarding_save_helper.h"
#include "foundation/timers/timer_element.h"
#include "idle/economy/idle_inventory.h"
#include "minigames/fighter_collection/fight_collection_handler.h"
#include "minigames/fighter_collection/fight_collection_manager.h"
#include "minigames/fighter_collection/fight_collection_npc.h"
#include "minigames/fighter_collection/fight_collection_reference_holder.h"
#include "minigames/fighter_collection/fight_collection_ui_handler.h"
#include "minigames/fighter_collection/fight_tutorial_button.h"
#include "minigames/fighter_collection/player_fight_state_handler.h"
#include "presentation/buttons/reward_ad_button.h"
#include "prison/day_cycle/day_cycle_manager.h"
#include "shop/rewards/reward_refs.h"
#include "shop/rewards/ui/fight_ender_reward_ui.h"
#include "support/game_test.h"
#include "support/prison_life_test.h"

namespace game {
namespace {

// The durations and sums all differ, so the countdown's total tells which target is running: 30 is
// the first in Dig, 40 the second, 6 the one in Dig2. Laundry has no entry, which the level-change
// test relies on.
constexpr char kSection[] = R"({"fight_collection_data": {
    "enabled": true,
    "state_data": {"data": [{"activity_type": "all_states_active", "states": [{"game_state": "day", "is_active": true}]}]},
    "collection": {
        "Dig": {"enabled": true, "values": [{"duration": 30, "money": 60}, {"duration": 40, "money": 80},
                                            {"duration": 50, "money": 100}]},
        "Dig2": {"enabled": true, "values": [{"duration": 6, "money": 150}]}
    }}})";

// The remote record's rules.

class FightCollectionDataTest : public support::GameTest {
protected:
    // Puts the two level entries into a fresh record and returns its verdict. The record is
    // replaced first so that nothing read for an earlier case can decide the next one. The default
    // Laundry entry is disabled but valid, so by itself it does not turn the event off.
    static bool EnabledWith(std::string_view dig, std::string_view laundry = R"({"enabled": false, "values":
                                                                            [{"duration": 9, "money": 1}]})") {
        Remote().fightCollectionData = FightCollectionData();
        // fmt prints a doubled brace as a single one, so just the two bare pairs are filled in,
        // Dig's entry first and Laundry's second.
        SetRemote(fmt::format(R"({{"fight_collection_data": {{"enabled": true, "collection": {{"Dig": {},
                                   "Laundry": {}}}}}}})",
                              dig, laundry));
        return Remote().fightCollectionData.Enabled();
    }
};

TEST_F(FightCollectionDataTest, OneInvalidTargetOfAnyLevelSwitchesTheWholeEventOff) {
    // The first two rows fix the limit of the duration: 0.51 passes and 0.5 does not. Money may be
    // 0 but not negative, a bad second target spoils a good first one, and an empty list counts as
    // invalid.
    const std::pair<const char*, bool> cases[] = {
        {R"({"enabled": true, "values": [{"duration": 0.51, "money": 0}]})", true},
        {R"({"enabled": true, "values": [{"duration": 0.5, "money": 10}]})", false},
        {R"({"enabled": true, "values": [{"duration": 3, "money": -1}]})", false},
        {R"({"enabled": true, "values": [{"duration": 3, "money": 1}, {"duration": 0, "money": 1}]})", false},
        {R"({"enabled": true, "values": []})", false},
    };
    for (const auto& [dig, enabled] : cases) EXPECT_EQ(EnabledWith(dig), enabled) << dig;

    // Dig is valid here, so the refusal can come from Laundry's 0.2 seconds alone.
    EXPECT_FALSE(EnabledWith(R"({"enabled": true, "values": [{"duration": 3, "money": 1}]})",
                             R"({"enabled": false, "values": [{"duration": 0.2, "money": 1}]})"))
        << "a disabled level is tested as well";
    // This call also leaves behind the record that the lookups below read: Dig enabled, Laundry
    // disabled, and Dig2 absent.
    ASSERT_TRUE(EnabledWith(R"({"enabled": true, "values": [{"duration": 3, "money": 1}]})"));
    EXPECT_EQ(Remote().fightCollectionData.GetData("Laundry"), nullptr) << "a disabled level never counts down";
    EXPECT_NE(Remote().fightCollectionData.GetData("Dig"), nullptr);
    EXPECT_EQ(Remote().fightCollectionData.GetData("Dig2"), nullptr);
}

TEST_F(FightCollectionDataTest, TheSecondPrisonsFactorIsClampedAndTruncated) {
    // Each row holds factor, money and expected pay. 0.5 is raised to 1, so 100 stays 100; 25 is
    // cut to 10, which gives 1000; 2.5 is within the limits and gives 250; 1.5 times 3 is 4.5,
    // which is cut to 4.
    const std::tuple<float, int, int> cases[] = {{0.5f, 100, 100}, {25, 100, 1000}, {2.5f, 100, 250}, {1.5f, 3, 4}};
    for (const auto& [factor, money, paid] : cases) {
        SetRemote(fmt::format(R"({{"fight_collection_data": {{"dig2_unlock_money_multiplier": {}}}}})", factor));
        EXPECT_EQ(Remote().fightCollectionData.GetMoneyWithMultiplier(money), money) << "ignored while locked";
    }
    // The unlock splits the test in two: the locked half has to run before it, since the same
    // factors change the pay from here on.
    MarkUnlocked(SceneType::Dig2);
    for (const auto& [factor, money, paid] : cases) {
        SetRemote(fmt::format(R"({{"fight_collection_data": {{"dig2_unlock_money_multiplier": {}}}}})", factor));
        EXPECT_EQ(Remote().fightCollectionData.GetMoneyWithMultiplier(money), paid) << factor << " x " << money;
    }
}

// The event in the shipped first prison, by day.

class FightCollectionTest : public support::PrisonLifeTest {
protected:
    // Starts the level with the given section in the remote settings. The section is written by
    // the callback handed to the base class, into a reset record, so keys that the JSON leaves out
    // keep their defaults. The callback owns a copy of the text and does not depend on the
    // caller's view.
    void Begin(std::string_view section = kSection) {
        const std::string json(section);
        PrisonLifeTest::Begin(false, [json] {
            PrisonRemoteConfig& remote = RemoteManager::Config();
            remote.fightCollectionData = FightCollectionData();
            engine::FromJsonInto(json, remote, engine::JsonForm::SnakeCase);
        });
        // Added after the base class has begun, so sounds started during that call are not in the
        // list.
        _ears = engine::Audio::OnStarted().Add([this](const auto& sound) { heard.push_back(sound.clip); });
    }
    // The audio event is static and its handler holds this fixture, so the handler must go before
    // the fixture does.
    ~FightCollectionTest() override { engine::Audio::OnStarted().Remove(_ears); }

    /// The names of the sounds started since the level began.
    std::vector<std::string> heard;

    // Dereferences the instance, so it and the helpers built on it need a running event. Tests
    // that switch the event off ask HasInstance or FindComponent instead.
    static FightCollectionManager& Manager() { return *FightCollectionManager::Instance(); }
    static FightCollectionHandler& Group() { return *Manager().fightCollectionHandler; }
    static TimerElement& Countdown() { return *Manager().taskTimer; }
    static FightCollectionNpc& Fighter(int index) { return *Group().npcCollection.at(index); }
    static engine::Transform& Point() { return *FightCollectionReferenceHolder::CollectionPoint; }

    // Tells whether a flag is held right now. A new listener is made for the question and told to
    // load its state at once, so the answer does not wait for the flag's next change.
    static bool Holds(std::string_view id) {
        auto& listener = content::flags::AddListener(engine::SceneObject::Create("Watch"), {content::flags::Held(id)});
        listener.ForceLoadActivity();
        return listener.IsStateActive();
    }
    // A new invoker is made on each call. Raising a flag and lowering it again therefore goes
    // through two invokers, and works because the state belongs to the id and not to the object
    // that set it.
    static void SetFlag(std::string_view id, bool state) {
        content::flags::AddInvoker(engine::SceneObject::Create("Flag"), id).SetActiveState(state);
    }
    static int Money() { return IdleInventory::TotalMoney(); }

    /// Lets the countdown end and the fighters run to the point.
    void CallOut() {
        // Waits for the time left and one second more, so it fits any target's duration. The
        // group's state turns true when the run begins and the ready mark follows on arrival,
        // hence two waits. A failed ASSERT leaves this helper but not the test that called it.
        ASSERT_TRUE(RunUntil([] { return Group().CurrentState(); }, Countdown().Countdown() + 1));
        ASSERT_TRUE(RunUntil([] { return FightCollectionHandler::IsReady; }, 6));
    }
    engine::ListenerId _ears{};

    /// Brings the player within reach of the point.
    void Approach() {
        // Half a unit from the point is near enough to start the fight, and the two steps let it
        // start: callers check the player's fight state right after this.
        Pin(Player(), Point().Position() + engine::Vector3(0, 0, -0.5f));
        Player().SetEnabled(true);
        Step(2);
    }
};

TEST_F(FightCollectionTest, AGroupRunsOutWaitsIsBeatenAndPaysThenTheNextTargetCountsDown) {
    Begin();
    ASSERT_TRUE(FightCollectionManager::SystemAvailable);
    EXPECT_EQ(Manager().Index(), 0);
    EXPECT_FLOAT_EQ(Countdown().TotalValue(), 30);
    EXPECT_FALSE(Countdown().IsPaused());
    EXPECT_FALSE(Fighter(0).model->GetObject().ActiveSelf()) << "hidden until called out";

    // One second more than the first target's 30.
    ASSERT_TRUE(RunUntil([] { return Group().CurrentState(); }, 31));
    EXPECT_TRUE(Fighter(0).model->GetObject().ActiveSelf());
    EXPECT_FALSE(FightCollectionHandler::IsReady) << "still running out";
    ASSERT_TRUE(RunUntil([] { return FightCollectionHandler::IsReady; }, 6));
    EXPECT_TRUE(Holds("fight_collection_ready"));
    EXPECT_TRUE(Holds("fight_alert"));
    const engine::SceneObject& marker = Manager().uiHandler->target->GetObject();
    EXPECT_TRUE(marker.ActiveSelf()) << "the marker shows with the alert";
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(Fighter(i).IsFighting()) << i;
    EXPECT_TRUE(OnBoardingSaveHelper::IsOnboardingSaved(FightCollectionReferenceHolder::OnboardingId))
        << "the first ready group is shown to the player, once";

    RunFor(1.5f);
    EXPECT_FALSE(marker.ActiveSelf()) << "gone once it has flown to the guide button";
    EXPECT_FALSE(Holds("fight_alert"));

    const int before = Money();
    Approach();
    EXPECT_TRUE(Player().inFightCollection);
    EXPECT_TRUE(Holds("fight_sequence"));
    EXPECT_TRUE(Holds("fight_collection_ready")) << "until the fighters are sent back";
    int beaten = 0;
    // IsBeaten adds 0 or 1, so the sum is the number of fighters down. One of three shows that the
    // opening kick does not fell the whole group.
    for (int i = 0; i < 3; ++i) beaten += Fighter(i).IsBeaten();
    EXPECT_EQ(beaten, 1) << "the kick";

    // Long enough for the fight to end and the group to be sent back, but short of the payment.
    // The index and the countdown have moved on by now, while the money and the saved mark have
    // not.
    RunFor(3.1f);
    EXPECT_FALSE(Group().CurrentState()) << "walking back after the fight";
    EXPECT_EQ(Manager().Index(), 1);
    EXPECT_FLOAT_EQ(Countdown().TotalValue(), 40) << "the next target";
    EXPECT_FALSE(Holds("fight_collection_ready"));
    EXPECT_TRUE(Holds("fight_earning"));
    EXPECT_EQ(Money(), before) << "paid after a moment";
    EXPECT_FALSE(OnBoardingSaveHelper::IsOnboardingSaved("Dig_fight_collection_show"))
        << "a quit before the money is in offers the first target again";
    // The sum is the first target's 60, although the countdown already runs for the second.
    RunFor(0.8f);
    EXPECT_EQ(Money(), before + 60);
    EXPECT_TRUE(OnBoardingSaveHelper::IsOnboardingSaved("Dig_fight_collection_show")) << "with the money";

    ASSERT_TRUE(RunUntil([] { return !Player().inFightCollection; }, 5));
    EXPECT_FALSE(Holds("fight_sequence"));
    RunFor(3);
    EXPECT_FALSE(Holds("fight_earning"));
    EXPECT_FALSE(Fighter(0).model->GetObject().ActiveSelf()) << "gone back in";
}

// Fights a whole round and then looks through the recorded sounds, so the hits are checked as a
// sequence and not one at a time.
TEST_F(FightCollectionTest, TheDropKickSoundsAsAKickAndThePunchAsAPunch) {
    Begin();
    CallOut();
    Approach();
    ASSERT_TRUE(RunUntil([] { return !Player().inFightCollection; }, 8));
    std::vector<std::string> hits;
    for (const std::string& sound : heard) {
        if (sound == "kick" || sound == "punch_4") hits.push_back(sound);
    }
    // Comparing the whole list checks order and count together: a punch before the kick, or a
    // second punch for the remaining fighter, would fail.
    EXPECT_EQ(hits, (std::vector<std::string>{"kick", "punch_4"}));
}

TEST_F(FightCollectionTest, NightDuringTheRunOutTurnsTheGroupBackAndALevelChangeDoesNotCarryItOver) {
    Begin();
    ASSERT_TRUE(RunUntil([] { return Group().CurrentState(); }, 31));
    // Raising false stands for nightfall; the day's clock is not involved. The group is still on
    // its way, so it is locked and finishes the run before it turns back.
    DayCycleManager::onDayChanged.Raise(false);
    EXPECT_TRUE(Group().ActionLock());
    ASSERT_TRUE(RunUntil([] { return !Group().CurrentState(); }, 6));
    EXPECT_FALSE(FightCollectionHandler::IsReady) << "arrived, and walked back without being ready";
    EXPECT_FALSE(Holds("fight_collection_ready"));

    // Night again during the next run-out, and then another level before the group arrives: the lock goes with
    // the group's recall, and the next group is ready as it should be.
    Group().SetState(true, true);
    DayCycleManager::onDayChanged.Raise(false);
    ASSERT_TRUE(Group().ActionLock());
    GoTo(SceneType::Laundry);
    EXPECT_FALSE(Group().ActionLock());
    // The section has no target for this level, so there is nothing to count down.
    EXPECT_TRUE(Countdown().IsPaused()) << "the laundry has no fighters";
    GoTo(SceneType::Dig);
    ASSERT_TRUE(RunUntil([] { return SceneLoader::IsLevelLoaded(); }));
    RunFor(2);
    // Sends the group out directly, which spares the test a full countdown. A lock left over from
    // the first visit would turn the group back on arrival, and the ready mark would not appear.
    Group().SetState(true, true);
    EXPECT_TRUE(RunUntil([] { return FightCollectionHandler::IsReady; }, 6))
        << Group().CurrentState() << Group().ActionLock() << Countdown().Countdown();
}

TEST_F(FightCollectionTest, AGroupOfOneIsKickedAndTheFightEndsWithNobodyToPunch) {
    Begin();
    // The extra fighters are destroyed while the list can still find them, and then the list is
    // cut to the one left, so it keeps no entry for a destroyed object. This has to precede the
    // call-out.
    for (size_t i = 1; i < Group().npcCollection.size(); ++i) engine::Destroy(Fighter(static_cast<int>(i)).GetObject());
    Group().npcCollection.resize(1);
    CallOut();
    const int before = Money();
    Approach();
    ASSERT_TRUE(Player().inFightCollection);
    EXPECT_TRUE(Fighter(0).IsBeaten());
    EXPECT_TRUE(RunUntil([] { return !Player().inFightCollection; }, 5)) << "the player is let go after the kick";
    EXPECT_FALSE(Holds("fight_sequence"));
    // The player is released before the group is necessarily back, so the test waits for both
    // marks to clear and then gives the payment its delay.
    ASSERT_TRUE(RunUntil([] { return !FightCollectionHandler::IsReady && !Group().CurrentState(); }, 3));
    RunFor(1);
    EXPECT_EQ(Money(), before + 60);
}

// A group that already stands at the point is dismissed within the event itself: the marks are
// checked with no step in between, unlike a group that is still running out.
TEST_F(FightCollectionTest, NightCallsAReadyGroupBack) {
    Begin();
    CallOut();
    DayCycleManager::onDayChanged.Raise(false);
    EXPECT_FALSE(FightCollectionHandler::IsReady);
    EXPECT_FALSE(Group().CurrentState());
    EXPECT_FALSE(Holds("fight_collection_ready"));
    Approach();
    EXPECT_FALSE(Player().inFightCollection) << "nobody is left to fight";
}

TEST_F(FightCollectionTest, TheConditionsHoldAndRestartTheCountdownAndTheCallDoesNotPassThem) {
    Begin();
    // Takes the countdown from 30 to about 27, so that reading 30 afterwards proves a restart and
    // not just a pause.
    RunFor(3);
    SetFlag("caught", true);
    EXPECT_TRUE(Countdown().IsPaused());
    EXPECT_FLOAT_EQ(Countdown().Countdown(), 30) << "started again in full";
    FightCollectionManager::OnFightCallClicked.Raise();
    RunFor(2);
    EXPECT_FALSE(Group().CurrentState()) << "the call waits on the conditions as well";

    SetFlag("caught", false);
    EXPECT_FALSE(Countdown().IsPaused());
    FightCollectionManager::OnFightCallClicked.Raise();
    // Far shorter than the 30 seconds on the countdown, so it is the call that brings the group
    // out.
    RunFor(0.6f);
    EXPECT_TRUE(Group().CurrentState());
}

TEST_F(FightCollectionTest, ALaterVisitStartsAtTheSecondTarget) {
    Begin();
    CallOut();
    Approach();
    // Covers the fight and the payment. The target is saved as done together with the money, so
    // leaving sooner would offer the first target again.
    RunFor(4);
    EXPECT_EQ(Manager().Index(), 1);
    GoTo(SceneType::Laundry);
    GoTo(SceneType::Dig);
    ASSERT_TRUE(RunUntil([] { return SceneLoader::IsLevelLoaded(); }));
    EXPECT_EQ(Manager().Index(), 1);
    EXPECT_FLOAT_EQ(Countdown().TotalValue(), 40);
}

TEST_F(FightCollectionTest, TheSecondPrisonHasItsOwnPointAndTargets) {
    Begin();
    GoTo(SceneType::Dig2);
    ASSERT_TRUE(RunUntil([] { return SceneLoader::IsLevelLoaded(); }));
    ASSERT_TRUE(FightCollectionReferenceHolder::CollectionPoint);
    // The point is held in a static, so being set is not enough: it must belong to the scene the
    // player is in now, not to the prison left behind.
    EXPECT_EQ(&FightCollectionReferenceHolder::CollectionPoint->GetObject().GetScene(),
              &Player().GetObject().GetScene());
    EXPECT_FLOAT_EQ(Countdown().TotalValue(), 6);
    CallOut();
    Approach();
    EXPECT_TRUE(Player().inFightCollection);
}

// Closes the event at its most awkward moment, with the player held in a fight. The manager is
// gone afterwards, so what it had set, the player's state and the flags, has to be cleared on the
// way out.
TEST_F(FightCollectionTest, TheNoFightConditionRemovesTheEventEvenMidFight) {
    Begin();
    CallOut();
    Approach();
    ASSERT_TRUE(Player().inFightCollection);
    SetFlag("fight_collection_closed", true);
    Step(2);
    EXPECT_FALSE(FightCollectionManager::SystemAvailable);
    EXPECT_FALSE(FightCollectionManager::HasInstance());
    EXPECT_FALSE(Player().inFightCollection) << "the player can move at once";
    EXPECT_FALSE(Holds("fight_sequence"));
    EXPECT_FALSE(Holds("fight_collection_ready"));
    EXPECT_FALSE(Holds("fight_alert"));
    EXPECT_EQ(engine::FindComponent<PlayerFightStateHandler>(), nullptr);
}

TEST_F(FightCollectionTest, ARewardDuringAPaymentIsDroppedAndTheGuideButtonRestsMeanwhile) {
    Begin();
    const int before = Money();
    const auto guide = engine::FindComponent<FightTutorialButton>();
    ASSERT_TRUE(guide);
    // Starts a payment of 10. The 20 raised a second later falls inside it and is neither queued
    // nor added, so the total grows by 10 and not by 30.
    FightCollectionManager::OnRewardGranted.Raise(10);
    RunFor(1);
    FightCollectionManager::OnRewardGranted.Raise(20);
    Step();
    EXPECT_FALSE(guide->button->Interactable()) << "while the money is being paid";
    int clicks = 0;
    FightTutorialButton::OnFightButtonClicked.Add([&clicks] { ++clicks; });
    // The tap must not get through while the button rests, which the click count shows.
    Tap(*guide->button);
    EXPECT_EQ(clicks, 0);
    RunFor(5);
    EXPECT_EQ(Money(), before + 10);
    EXPECT_TRUE(guide->button->Interactable());
}

TEST_F(FightCollectionTest, WithTheSectionOffNothingOfTheEventStays) {
    Begin(R"({"fight_collection_data": {"enabled": false}})");
    EXPECT_FALSE(FightCollectionManager::SystemAvailable);
    EXPECT_EQ(engine::FindComponent<FightCollectionManager>(), nullptr);
    EXPECT_EQ(engine::FindComponent<PlayerFightStateHandler>(), nullptr);
    EXPECT_EQ(engine::FindComponent<FightCollectionReferenceHolder>(), nullptr);
    EXPECT_EQ(engine::FindComponent<FightTutorialButton>(), nullptr);
}

// The HUD's reward that wins the fight works through its flag of claims alone.

TEST_F(FightCollectionTest, TheFightEndersClaimWinsTheWaitingFightOnceAndNotTheNextOne) {
    Begin();
    auto& claims = content::flags::AddInvoker(engine::SceneObject::Create("FightEnderClaims"), "fight_ender_claims");
    // Sets a count of 0 as the starting point, so that the 1 set later is a rise, and a rise is
    // what wins the fight.
    claims.SetActiveState(true, 0);
    CallOut();
    const int before = Money();
    // Goes from 0 to 1 while the group waits. The ready mark drops at once, and the return and the
    // payment take place in the four seconds that follow.
    claims.SetActiveState(true, 1);
    EXPECT_FALSE(FightCollectionHandler::IsReady) << "nobody waits to be kicked";
    RunFor(4);
    EXPECT_FALSE(Group().CurrentState()) << "they went back";
    EXPECT_EQ(Manager().Index(), 1);
    EXPECT_EQ(Money(), before + 60) << "paid as a won fight";
    EXPECT_FALSE(Player().inFightCollection) << "without a blow";

    // The claims still count 1, which is no new claim: the next group waits for the player.
    CallOut();
    RunFor(2);
    EXPECT_TRUE(FightCollectionHandler::IsReady);
    EXPECT_EQ(Manager().Index(), 1);
}

// An ad for the HUD's fight ender that ends after the fighters were called back wins nothing, so it is not counted:
// the day's claims stay for the next group, which a later claim does beat.
TEST_F(FightCollectionTest, AnAdThatEndsAfterTheFightersLeftUsesNoClaim) {
    Begin();
    const engine::Ref<FightEnderRewardUI> ender = engine::FindComponent<FightEnderRewardUI>();
    ASSERT_TRUE(ender);
    RewardAdButton& ad = *ender->baseRefs->uiRefs->rewardAdButton;
    // Asks for a count of at least 1, where Holds asks only whether a flag is held.
    const auto claims = [] {
        auto& listener = content::flags::AddListener(engine::SceneObject::Create("Watch"),
                                                     {content::flags::AtLeast("fight_ender_claims", 1)});
        listener.ForceLoadActivity();
        return listener.IsStateActive();
    };

    CallOut();
    ASSERT_TRUE(RunUntil([&] { return ender->IsShowing(); }, 40));
    const int start = Money();
    // The order matters: the ad ends first, but its reward comes a moment later, and by then
    // nightfall has sent the group away.
    ad.onAdComplete.Raise(true);
    DayCycleManager::onDayChanged.Raise(false);  // Dusk falls while the ad plays.
    RunFor(3);
    EXPECT_FALSE(Group().CurrentState());
    // The saved count and the flag are both checked, since a claim would show in both, as it does
    // at the end of the test.
    EXPECT_EQ(ender->DailySaveData().claim, 0);
    EXPECT_FALSE(claims());
    RunFor(2);
    EXPECT_EQ(Money(), start) << "nobody was beaten";

    DayCycleManager::onDayChanged.Raise(true);
    // Called out directly again. The first group was not beaten, so the index is still 0 and this
    // group is worth 60.
    Group().SetState(true, true);
    ASSERT_TRUE(RunUntil([] { return FightCollectionHandler::IsReady; }, 6));
    ASSERT_TRUE(RunUntil([&] { return ender->IsShowing(); }, 80));
    ad.onAdComplete.Raise(true);
    RunFor(4);
    EXPECT_EQ(ender->DailySaveData().claim, 1);
    EXPECT_TRUE(claims());
    EXPECT_FALSE(Group().CurrentState()) << "they gave up";
    EXPECT_EQ(Manager().Index(), 1) << "a won fight moves on to the next target";
    // The ad's reward comes a moment after it ends, and the money the payment's delay after the fighters give up.
    EXPECT_TRUE(RunUntil([&] { return Money() != start; }, 2));
    EXPECT_EQ(Money(), start + 60) << "paid as a won fight of the first target";
}

}  // namespace
}  // namespace game
