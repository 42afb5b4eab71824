/*
 * Follows the chain of daily trainings through claims, waits and restarts. The fixture stops the
 * wall clock at a fixed start, sets a remote collection and builds a panel of seven cards with its
 * controller. A capsule reward claims the current training, and moving the wall clock ends a wait,
 * while game time runs separately through Step and RunFor. Restart rebuilds everything from the
 * saved record, so what a test sees afterwards depends on the saved count and date, the clock and
 * the remote data. Listeners on static events outlive these restarts and keep their tallies.
 */
#include "content/flags.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "foundation/timers/date_time_handler.h"
#include "minigames/daily_training/daily_quest_controller.h"
#include "minigames/daily_training/daily_quest_data.h"
#include "minigames/daily_training/daily_quest_ui_container.h"
#include "minigames/daily_training/daily_quest_ui_handler.h"
#include "shop/rewards/customized_reward.h"
#include "support/game_test.h"

namespace game {
namespace {

using engine::DateTime;
using engine::Ref;
using engine::SceneObject;
using engine::TimeSpan;
using engine::WallClock;
using testing::Each;
using testing::ElementsAre;

/// `trainings` trainings, five hours apart.
std::string Trainings(int trainings = 7, int hours = 5) {
    std::string collection;
    // Titles count from 1 and quest groups from 0, so the training called "Day 1" uses "group0".
    // The comma goes before each entry but the first, which keeps the JSON valid for any number of
    // trainings.
    for (int i = 0; i < trainings; ++i) {
        collection += fmt::format(R"({}{{"title": "Day {}", "quests": "group{}", "capsule_cost": 4,
                                      "rewards": [{{"currency": "money", "amount": 50}}]}})",
                                  i ? "," : "", i + 1, i);
    }
    // Doubled braces stand for single ones in the result, and only the two bare pairs are filled
    // in. The collection needs its three default rewards and an activity condition to be accepted;
    // a later test takes these away one at a time.
    return fmt::format(R"({{"daily_quest_collection": {{
        "enabled": true, "next_quest_hours": {}, "collection": [{}],
        "default_rewards": [{{"currency": "money", "amount": 100}}, {{"currency": "gold", "amount": 2}},
                            {{"currency": "diamond", "amount": 1}}],
        "activity_data": {{"data": [{{"activity_type": "all_states_active",
                                     "states": [{{"game_state": "level_ready", "is_active": true}}]}}]}}
    }}}})",
                       hours, collection);
}

class ScheduleTest : public support::GameTest {
protected:
    // The clock is set before anything is built, so a new player's record is dated exactly at the
    // start. The listeners are added before Open, so the first panel load is counted too.
    ScheduleTest() {
        WallClock::Set(start);
        SetRemote(Trainings());
        _listeners = {
            DailyQuestController::OnQuestClaimed.Add(
                [this] { claimedAt.push_back(Persist().QuestSaveData().completeCount); }),
            DailyQuestController::OnQuestActivitiesUpdated.Add([this] { ++panelLoads; }),
        };
        Open();
    }
    // The events are static and would otherwise go on calling into a fixture that no longer
    // exists. The device clock is put back because the stopped one is shared with other tests.
    ~ScheduleTest() override {
        DailyQuestController::OnQuestClaimed.Remove(_listeners[0]);
        DailyQuestController::OnQuestActivitiesUpdated.Remove(_listeners[1]);
        WallClock::UseDeviceClock();
    }

    /// A level with the controller and its panel of seven cards, as a level load makes them.
    void Open() {
        // The panel is built first, since the controller below is given a reference to it.
        Build("Panel", [this](SceneObject& root) {
            panel = root.AddComponent<DailyQuestUIHandler>();
            panel->dateTimeHandler = root.AddComponent<DateTimeHandler>();
            for (int i = 0; i < 7; ++i) {
                SceneObject& card = root.AddChild(fmt::format("Day{}", i + 1));
                auto& container = card.AddComponent<DailyQuestUIContainer>();
                container.timerText = card.AddChild("Timer").AddComponent<engine::Label>();
                panel->containers.emplace_back(container);
            }
        });
        Build("Controller", [this](SceneObject& root) {
            controller = root.AddComponent<DailyQuestController>();
            controller->dailyQuestUIHandler = panel;
            controller->lockInvoker = content::flags::AddInvoker(root, "training_progress_lock");
            controller->completeInvoker = content::flags::AddInvoker(root, "trainings_done");
            controller->hackButton = root.AddChild("Hack").AddComponent<engine::Button>();
            controller->resetButton = root.AddChild("Reset").AddComponent<engine::Button>();
        });
        Step();
    }

    /// Quits the game and starts it again: the player record is read back from its file. The record is written at
    /// most a second after a change, which the wall clock, stopped here, does not see.
    void Restart() {
        RunFor(1.1f);
        // The level and the record are both destroyed, and a step is run, before the folder is
        // reopened, so no old object takes part in the new session. The wall clock does not move
        // here, so a restart never shortens a wait.
        engine::Destroy(controller->GetObject());
        engine::Destroy(panel->GetObject());
        engine::Destroy(Persist().GetObject());
        Step();
        GetDataFolder().Reopen();
        Spawn<PersistManager>();
        Open();
    }

    // The step after the jump lets the running objects see the new time before a test reads them.
    void Pass(TimeSpan span) {
        WallClock::Advance(span);
        Step();
    }

    // Stands for a capsule reward being earned, which is what claims the current training. No
    // reward object is needed, so null is passed.
    static void Earn() { CustomizedReward::OnRewardEarn.Raise(nullptr, "capsule"); }

    // A card that was never set up gives an empty string, which the test of invalid collections
    // relies on.
    std::vector<std::string> Cards() const {
        std::vector<std::string> states;
        for (const Ref<DailyQuestUIContainer>& card : panel->containers) states.push_back(card->CurrentState());
        return states;
    }
    // The index counts from 0, so Timer(1) reads the card of the second day.
    std::string Timer(int card) const { return panel->containers.at(card)->TimerText()->Text(); }
    // Reads the controller's side of the record, while some checks go to Persist() directly, so a
    // difference between the two would show up.
    int Count() const { return controller->SaveData().completeCount; }
    bool Done() const { return controller->completeInvoker->LastState(); }

    const DateTime start{2026, 3, 2, 9};
    Ref<DailyQuestController> controller;
    Ref<DailyQuestUIHandler> panel;
    // Holds the saved count as it stood when each claim was announced, so it starts with 0 for the
    // first claim.
    std::vector<int> claimedAt;
    int panelLoads = 0;

private:
    std::vector<engine::ListenerId> _listeners;
};

TEST_F(ScheduleTest, EachClaimStartsAWaitThatOutlivesARestartAndEndsStrictlyAfterItsHours) {
    // A new player's record is dated now, and still the first training is ready.
    EXPECT_TRUE(controller->IsQuestReady());
    EXPECT_EQ(controller->CurrentQuest().quests, "group0");
    EXPECT_THAT(Cards(), ElementsAre("ready", "locked", "locked", "locked", "locked", "locked", "locked"));
    EXPECT_TRUE(DailyQuestUIHandler::IsReady());

    Pass(TimeSpan::FromMinutes(2));
    Earn();
    EXPECT_THAT(claimedAt, ElementsAre(0)) << "the claim is announced before the count grows";
    EXPECT_EQ(Persist().QuestSaveData().completeCount, 1);
    EXPECT_EQ(Persist().QuestSaveData().lastCompleteDate, start.AddMinutes(2));
    EXPECT_FALSE(controller->IsQuestReady());
    EXPECT_FALSE(DailyQuestUIHandler::IsReady());
    EXPECT_THAT(Cards(), ElementsAre("completed", "counting", "locked", "locked", "locked", "locked", "locked"));
    // The card for the next training counts the full five hours from the claim, not from the start
    // of the day two minutes earlier.
    EXPECT_EQ(Timer(1), "05:00:00");

    Pass(TimeSpan::FromHours(2));
    Restart();
    EXPECT_EQ(Persist().QuestSaveData().lastCompleteDate, start.AddMinutes(2)) << "the date came back from the file";
    EXPECT_EQ(Count(), 1);
    EXPECT_THAT(Cards(), ElementsAre("completed", "counting", "locked", "locked", "locked", "locked", "locked"));
    // Two of the five hours passed before the restart, so the countdown goes on from the saved
    // date instead of starting over.
    EXPECT_EQ(Timer(1), "03:00:00");

    // Exactly five hours on, the wait is not yet over.
    WallClock::Set(start.AddMinutes(2).AddHours(5));
    Restart();
    // Restart leaves the wall clock alone, so the time since the claim is still exactly five hours
    // and the comparison is tested right at its edge.
    EXPECT_FALSE(controller->IsQuestReady());

    Pass(TimeSpan::FromSeconds(1));
    Restart();
    EXPECT_TRUE(controller->IsQuestReady());
    EXPECT_EQ(controller->CurrentQuest().quests, "group1");
    EXPECT_THAT(Cards(), ElementsAre("completed", "ready", "locked", "locked", "locked", "locked", "locked"));
}

TEST_F(ScheduleTest, ACountdownThatEndsMakesTheTrainingReadyButTheCardsChangeOnlyAtTheNextLoad) {
    int finished = 0;
    const auto listener = DailyQuestUIHandler::OnTimerFinished.Add([&finished] { ++finished; });
    Earn();
    // Taken after the claim, so that loads caused by the claim itself are not mistaken for a
    // refresh at the end of the countdown.
    const int loads = panelLoads;

    WallClock::Advance(TimeSpan::FromHours(5) + TimeSpan::FromSeconds(1));
    // The clock has jumped ahead by itself; the countdown needs some game time to notice that it
    // has ended.
    RunFor(0.6f);
    EXPECT_EQ(finished, 1);
    EXPECT_TRUE(DailyQuestUIHandler::IsReady());
    EXPECT_TRUE(controller->IsQuestReady());
    // The card keeps its old look although the training is ready, since the end of the countdown
    // does not load the panel again.
    EXPECT_EQ(Cards()[1], "counting");
    EXPECT_EQ(panelLoads, loads);

    Restart();
    EXPECT_EQ(Cards()[1], "ready");
    // The listener writes to a local of this test and must be gone before that local is.
    DailyQuestUIHandler::OnTimerFinished.Remove(listener);
}

TEST_F(ScheduleTest, OneStartAllowsOneClaimByReward) {
    Earn();
    // Comes while the wait is still running and after the one claim this start allows, so it
    // changes nothing.
    Earn();
    EXPECT_EQ(Count(), 1);

    // Starting the panel again, as the next level does, does not let one reward claim twice.
    panel->Init();
    panel->Init();
    // Six hours clear the five-hour wait. A panel that listened once more for every Init would now
    // count several claims for one reward; instead the two rewards take the count from 1 to 2.
    WallClock::Advance(TimeSpan::FromHours(6));
    Earn();
    Earn();
    EXPECT_EQ(Count(), 2);

    WallClock::Advance(TimeSpan::FromHours(6));
    Restart();
    Earn();
    EXPECT_EQ(Count(), 3);
    EXPECT_THAT(claimedAt, ElementsAre(0, 1, 2));
}

TEST_F(ScheduleTest, AfterTheSeventhClaimTheChainIsFinishedForGood) {
    for (int day = 0; day < 7; ++day) {
        ASSERT_TRUE(controller->IsQuestReady()) << "day " << day + 1;
        EXPECT_FALSE(Done());
        Earn();
        // Six hours are more than the five-hour wait, and the restart allows the next claim, so
        // each pass finds its training ready.
        WallClock::Advance(TimeSpan::FromHours(6));
        Restart();
    }
    EXPECT_EQ(Count(), 7);
    EXPECT_TRUE(controller->AreQuestsCompleted());
    EXPECT_TRUE(Done());
    EXPECT_FALSE(controller->IsQuestReady());
    EXPECT_FALSE(DailyQuestUIHandler::IsReady());
    EXPECT_THAT(Cards(), Each(std::string("completed")));

    // However long the player stays away, the finished chain neither starts again nor offers
    // another training.
    WallClock::Advance(TimeSpan::FromDays(30));
    Restart();
    EXPECT_FALSE(controller->IsQuestReady());
    EXPECT_TRUE(Done());
    EXPECT_THAT(Cards(), Each(std::string("completed")));
}

TEST_F(ScheduleTest, ALongerCollectionStillFinishesTheCardsAfterSevenButOffersItsEighth) {
    SetRemote(Trainings(8));
    // Seven claims, the last one six hours ago: the wait is over, so only the count could hold
    // back the eighth training.
    Persist().SetQuestSaveData(QuestSaveData(7, start.AddHours(-6)));
    Restart();

    EXPECT_TRUE(Done());
    EXPECT_THAT(Cards(), Each(std::string("completed")));
    // The panel knows seven cards and is finished, while the controller goes by the collection. A
    // count of 7 is the index of its eighth entry, so the two answers differ.
    EXPECT_FALSE(DailyQuestUIHandler::IsReady());
    EXPECT_TRUE(controller->IsQuestReady());
    EXPECT_EQ(controller->CurrentQuest().title, "Day 8");
}

TEST_F(ScheduleTest, TheWaitIsTheRemoteHoursAndAtLeastOne) {
    // Pairs of remote hours and the wait they must give: 0 is raised to 1, and the others are used
    // as they are, 26 included, so a wait may be longer than a day.
    for (const auto& [hours, wait] : {std::pair{0, 1}, {1, 1}, {2, 2}, {5, 5}, {26, 26}}) {
        SCOPED_TRACE(hours);
        SetRemote(Trainings(7, hours));
        // Each pass moves the clock, so it is set back here, and the record gets the same date to
        // make the wait begin from a known moment.
        WallClock::Set(start);
        Persist().SetQuestSaveData(QuestSaveData(3, start));
        Restart();
        WallClock::Advance(TimeSpan::FromHours(wait));
        // Asks about the date alone. At exactly the full wait the answer is still no, and one
        // second later it is yes.
        EXPECT_FALSE(controller->IsQuestDateReady());
        WallClock::Advance(TimeSpan::FromSeconds(1));
        EXPECT_TRUE(controller->IsQuestDateReady());
    }
}

TEST_F(ScheduleTest, TheDeveloperButtonsEndTheWaitAndStartTheChainAgain) {
    // 0 hours is tried as well, because the button must go back by the wait in force, which is at
    // least one hour, and not by the raw remote value.
    for (const int hours : {5, 0}) {
        SCOPED_TRACE(hours);
        SetRemote(Trainings(7, hours));
        Restart();
        // In the second round this claims the second training, which is ready because the first
        // round ended its wait.
        Earn();
        ASSERT_FALSE(controller->IsQuestReady());

        controller->hackButton->onClick.Raise();
        // The date is moved back by exactly the wait. Since the wait must be strictly exceeded, a
        // single tick is then enough to end it.
        EXPECT_EQ(Persist().QuestSaveData().lastCompleteDate, DateTime::Now().AddHours(-std::max(hours, 1)));
        EXPECT_FALSE(controller->IsQuestReady()) << "the wait is over only an instant later";
        WallClock::Advance(TimeSpan::FromTicks(1));
        EXPECT_TRUE(controller->IsQuestReady());
    }

    // Unlike the end of a countdown, the reset shows on the cards at once, without a restart.
    controller->resetButton->onClick.Raise();
    EXPECT_EQ(Persist().QuestSaveData().completeCount, 0);
    EXPECT_EQ(Cards()[0], "ready");
    EXPECT_TRUE(DailyQuestUIHandler::IsReady());
}

TEST_F(ScheduleTest, OverlappingLocksEachClearTheFlagAfterHalfASecond) {
    std::vector<bool> lock;
    const auto listener = GameStateInvoker::OnStateChanged.Add([&lock](const GameStateData& data, bool state, float) {
        // Other flags raise the same event, so the list is kept to the training lock.
        if (data.gameState->stateId == "training_progress_lock") lock.push_back(state);
    });
    controller->ProgressLock();
    RunFor(0.3f);
    controller->ProgressLock();
    RunFor(0.25f);
    // The locks start at 0 and 0.3 s. At 0.55 s the first has cleared the flag although the second
    // began only 0.25 s ago; the second clears it again after 0.8 s.
    EXPECT_THAT(lock, ElementsAre(true, true, false));
    RunFor(0.3f);
    EXPECT_THAT(lock, ElementsAre(true, true, false, false));
    GameStateInvoker::OnStateChanged.Remove(listener);
}

TEST_F(ScheduleTest, AnInvalidCollectionLeavesTheControllerIdle) {
    const std::string good = Trainings();
    // A null change stands for the case of six trainings, one too few. For the others the valid
    // collection is set first and then the change, which names just the fields it breaks.
    for (const auto& [name, change] : std::initializer_list<std::pair<const char*, const char*>>{
             {"switched off", R"({"daily_quest_collection": {"enabled": false}})"},
             {"six trainings", nullptr},
             {"two default rewards", R"({"daily_quest_collection": {"default_rewards": [
                  {"currency": "money", "amount": 1}, {"currency": "gold", "amount": 1}]}})"},
             {"no activity conditions", R"({"daily_quest_collection": {"activity_data": {"data": []}}})"},
         }) {
        SCOPED_TRACE(name);
        SetRemote(change ? good : Trainings(6));
        if (change) SetRemote(change);
        // Fresh values for each case, set before the restart, so that neither an earlier claim nor
        // an earlier panel load can affect the result.
        Persist().SetQuestSaveData(QuestSaveData(0, start));
        panelLoads = 0;
        Restart();

        EXPECT_FALSE(controller->IsQuestReady());
        EXPECT_EQ(panelLoads, 0);
        // A reward earned while the controller is idle must not be counted as a claim.
        Earn();
        EXPECT_EQ(Persist().QuestSaveData().completeCount, 0);
        EXPECT_THAT(Cards(), Each(std::string()));
    }
}

}  // namespace
}  // namespace game
