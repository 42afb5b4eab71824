/*
 * Checks the shipped training panel and its button against a clock that can be moved and a save
 * that can be reloaded. The fixture's constructor builds the button, then the panel with its
 * schedule; Restart discards the panel, the schedule and the save manager and makes them again
 * from the data folder. Tests set the record or raise a claim, then read which look a card shows,
 * which actions can be touched, what was saved and what was reported. A second fixture runs card
 * states at several screen sizes and can save pictures of them.
 */
#include <fmt/format.h>

#include "content/art/icons.h"
#include "content/screens/hud.h"
#include "content/screens/regions.h"
#include "content/screens/training_screens.h"
#include "content/templates/training_stations.h"
#include "engine/render/graphics.h"
#include "engine/window/window.h"
#include "foundation/analytics/custom_event_handler.h"
#include "foundation/analytics/unique_event_manager.h"
#include "foundation/timers/date_time_handler.h"
#include "minigames/daily_training/button_reward_action.h"
#include "minigames/daily_training/daily_quest_button.h"
#include "minigames/daily_training/daily_quest_controller.h"
#include "minigames/daily_training/daily_quest_data.h"
#include "minigames/daily_training/daily_quest_references.h"
#include "minigames/daily_training/daily_quest_ui_container.h"
#include "minigames/daily_training/daily_quest_ui_handler.h"
#include "minigames/daily_training/map_change_zone_listener.h"
#include "platform/analytics/design_events.h"
#include "presentation/ui/toggleable_panel.h"
#include "shop/rewards/customized_reward.h"
#include "training_test.h"

namespace game {
namespace {

using engine::Ref;
using engine::SceneObject;
using engine::TimeSpan;
using engine::WallClock;
using testing::ElementsAre;

constexpr int kHours = 20;  // The shipped wait between two trainings.

/// The shipped panel and training button of a prison, with the schedule that drives them.
class TrainingPanelTest : public support::TrainingTest {
protected:
    TrainingPanelTest() {
        // What a prison by day holds once the player has dug his first tunnel.
        for (const char* flag : {"level_ready", "level_dig", "day", "dig_tutorial_done"}) HoldFlag(flag);
        // The button is made before the panel and outlives Restart, so a dot that changes after a
        // restart comes from the new panel's load and not from a new button.
        BuildButton();
        Open();
    }

    /// In a feature column where the main interface has its own.
    void BuildButton() {
        Build("TrainingHud", [](SceneObject& root) {
            const auto canvas = content::kit::ScreenCanvas(root);
            const auto features =
                content::regions::AddFeatureColumn(canvas, "TrainingFeatures", content::regions::kRightFeatures);
            content::training::AddTrainingButton({canvas, features, canvas, canvas});
        });
    }

    /// The level's panel and schedule, as a level load makes them.
    void Open() {
        // The panel comes first because the schedule below takes it as its UI handler. Calling
        // this again points both members at new objects and doesn't destroy the old ones; the
        // caller sees to that.
        Build("Level", [this](SceneObject& root) {
            panel = content::training::AddTrainingPanel(content::kit::ScreenCanvas(root.AddChild("Canvas")));
        });
        Build("Schedule", [this](SceneObject& root) {
            controller = root.AddComponent<DailyQuestController>();
            controller->references = content::training::References();
            controller->dailyQuestUIHandler = panel;
        });
        Step(2);
    }

    /// Quits and starts again on the same data folder; the record is written within a second of a change.
    void Restart() {
        // The order matters: the wait comes while the save manager still exists to write, the old
        // objects are gone before the folder is reopened, and the new manager is there before the
        // panel and schedule are built. The wall clock isn't reset, so time that a test advanced
        // counts as time away.
        RunFor(1.1f);
        engine::Destroy(controller->GetObject());
        // The panel lies on a canvas below the level's object, so the root is destroyed to take
        // the canvas along.
        engine::Destroy(panel->GetObject().GetTransform().Root().GetObject());
        engine::Destroy(Persist().GetObject());
        Step();
        GetDataFolder().Reopen();
        Spawn<PersistManager>();
        Open();
    }

    void ShowPanel() {
        // Raises the button's event without a tap, then gives the panel half a second to open.
        DailyQuestButton::OnDailyQuestClick.Raise();
        RunFor(0.5f);
    }

    // Claims the ready training with no reward object, so listeners receive a null reward and have
    // to cope with it.
    static void Earn() { CustomizedReward::OnRewardEarn.Raise(nullptr, "capsule"); }

    // Days count from 0 here and in Timer, while Actions reports them from 1.
    SceneObject& Card(int day) const { return panel->containers.at(day)->GetObject(); }

    /// The look each card shows.
    std::vector<std::string> Looks() const {
        // Two looks at once are joined, as in "completed+ready", and a card without one gives an
        // empty text, so either case fails a comparison. The looks' own active flags are read,
        // which works with the panel closed too.
        std::vector<std::string> shown;
        for (int day = 0; day < 7; ++day) {
            std::string looks;
            for (std::string_view state : {"completed", "ready", "counting", "locked"}) {
                if (Card(day).GetTransform().Find(fmt::format("{}Look", state))->GetObject().ActiveSelf()) {
                    // Both branches become a string_view, which in the second case points into a
                    // temporary string. That string lives until the end of this statement, so
                    // don't store the view in a variable first.
                    looks += looks.empty() ? state : "+" + std::string(state);
                }
            }
            shown.push_back(looks);
        }
        return shown;
    }

    /// The days whose action button can be tapped.
    std::vector<int> Actions() const {
        // The result depends on what can be touched on the screen at this moment, so show the
        // panel before reading it.
        std::vector<int> days;
        for (int day = 0; day < 7; ++day) {
            const auto button = Card(day).GetTransform().Find("readyLook/Action");
            if (button && engine::ui::TouchPointOf(button->GetObject())) days.push_back(day + 1);
        }
        return days;
    }

    std::string Timer(int day) const { return panel->containers.at(day)->TimerText()->Text(); }
    static bool Dot() {
        return SceneObject::Find("TrainingButton")
            ->GetTransform()
            .Find("TrainingButtonFace/Badge")
            ->GetObject()
            .ActiveSelf();
    }

    Ref<DailyQuestController> controller;
    Ref<DailyQuestUIHandler> panel;
};

TEST_F(TrainingPanelTest, EachCardShowsTheLookOfItsDayOverTheClockAndRestarts) {
    ShowPanel();
    EXPECT_THAT(Looks(), ElementsAre("ready", "locked", "locked", "locked", "locked", "locked", "locked"));
    EXPECT_THAT(Actions(), ElementsAre(1));
    EXPECT_EQ(panel->containers[0]->description->Text(), "DAY 1");
    EXPECT_EQ(panel->containers[6]->description->Text(), "DAY 7");
    // Each card has the picture of its training's group.
    EXPECT_EQ(panel->containers[0]->icon->GetSprite(), content::icons::Get("strength"));
    EXPECT_EQ(panel->containers[1]->icon->GetSprite(), content::icons::Get("speed"));
    EXPECT_EQ(panel->containers[2]->icon->GetSprite(), content::icons::Get("glove"));

    Earn();
    RunFor(0.6f);
    EXPECT_THAT(Looks(), ElementsAre("completed", "counting", "locked", "locked", "locked", "locked", "locked"));
    EXPECT_THAT(Actions(), ElementsAre());
    EXPECT_EQ(Timer(1), "20:00:00");

    // The wait is measured from the saved date, so it goes on while the game is closed: 20:00 less
    // 2:30 leaves 17:30.
    WallClock::Advance(TimeSpan::FromHours(2) + TimeSpan::FromMinutes(30));
    Restart();
    ShowPanel();
    EXPECT_THAT(Looks(), ElementsAre("completed", "counting", "locked", "locked", "locked", "locked", "locked"));
    EXPECT_EQ(Timer(1), "17:30:00");

    // Three of the 20 hours have passed, so day 3 is counting. The advance further down adds the
    // other 17 hours and one second, which takes it just over the end.
    Persist().SetQuestSaveData(QuestSaveData(2, engine::DateTime::Now().AddHours(-3)));
    Restart();
    EXPECT_THAT(Looks(), ElementsAre("completed", "completed", "counting", "locked", "locked", "locked", "locked"));
    WallClock::Advance(TimeSpan::FromHours(kHours - 3) + TimeSpan::FromSeconds(1));
    Restart();
    ShowPanel();
    EXPECT_THAT(Looks(), ElementsAre("completed", "completed", "ready", "locked", "locked", "locked", "locked"));
    EXPECT_THAT(Actions(), ElementsAre(3));

    Persist().SetQuestSaveData(QuestSaveData(7, engine::DateTime::Now()));
    Restart();
    ShowPanel();
    EXPECT_THAT(Looks(), testing::Each(std::string("completed")));
    EXPECT_THAT(Actions(), ElementsAre());
}

TEST_F(TrainingPanelTest, TheDotShowsAReadyTrainingAndChangesOnlyAtAPanelLoad) {
    const Ref<SceneObject> button = SceneObject::Find("TrainingButton");
    ASSERT_TRUE(button && button->ActiveInHierarchy());
    EXPECT_TRUE(Dot()) << "a new player's first training is ready";

    Earn();
    EXPECT_FALSE(Dot());
    WallClock::Advance(TimeSpan::FromHours(kHours) + TimeSpan::FromSeconds(1));
    RunFor(0.6f);
    EXPECT_TRUE(DailyQuestUIHandler::IsReady());
    EXPECT_FALSE(Dot()) << "the countdown's end waits for the next load";
    // IsReady follows the clock, but the card keeps the look it had, just as the dot does, until
    // the restart below.
    EXPECT_THAT(Looks()[1], "counting");

    Restart();
    EXPECT_TRUE(Dot());

    // The button opens the panel, and a level change puts it away at once.
    Tap(*button->GetComponent<DailyQuestButton>()->button);
    RunFor(0.5f);
    EXPECT_TRUE(panel->panel->IsShowing());
    // The event is raised by hand and no frame runs before the check, so the panel can't take time
    // to close.
    SceneLoader::OnSceneWillChange.Raise(SceneType::Gym);
    EXPECT_FALSE(panel->panel->IsShowing());
}

// The button reports that it showed once, every press, and the very first press once more under its own event.
TEST_F(TrainingPanelTest, TheButtonReportsItsShowEachPressAndOnlyTheFirstPressEver) {
    // Returns the button's events since the last call and empties the whole log, other events
    // included, so a later call doesn't see the same names again.
    const auto sent = [] {
        std::vector<std::string> names;
        for (const auto& call : platform::DesignEvents::Local().calls.Of("SendDesignEvent")) {
            if (call[0].find(":training_button:") != std::string::npos) names.push_back(call[0]);
        }
        platform::DesignEvents::Local().calls.Clear();
        return names;
    };
    // A button of its own, made with nothing sent before it.
    engine::Destroy(*SceneObject::Find("TrainingHud"));
    Step();
    sent();
    BuildButton();
    Step(2);
    EXPECT_THAT(sent(), ElementsAre("block_a:training_button:training:other:show"));

    // With these two in place the first press also sends "click", while the second sends
    // "complete" alone: three names for two presses.
    auto& handler = Spawn<CustomEventHandler>();
    Spawn<UniqueEventManager>([&handler](UniqueEventManager& manager) { manager.customEventHandler = handler; });
    engine::Button& button = *SceneObject::Find("TrainingButton")->GetComponent<DailyQuestButton>()->button;
    Tap(button);
    RunFor(0.5f);
    EXPECT_TRUE(panel->panel->IsShowing());
    panel->panel->SetActivity(false);
    RunFor(0.5f);
    Tap(button);
    EXPECT_THAT(sent(), ElementsAre("block_a:training_button:training:other:complete",
                                    "block_a:training_button:training:other:click",
                                    "block_a:training_button:training:other:complete"));

    // Put away and shown again, it is the same button: no second show.
    SceneObject& column = SceneObject::Find("TrainingButton")->GetTransform().Parent()->GetObject();
    column.SetActive(false);
    Step();
    column.SetActive(true);
    Step(2);
    EXPECT_THAT(sent(), ElementsAre());
}

TEST_F(TrainingPanelTest, TheButtonGoesWhileTheTrainingsAreOff) {
    SetRemote(R"({"daily_quest_collection": {"enabled": false}})");
    Build("OtherHud", [](SceneObject& root) {
        const auto canvas = content::kit::ScreenCanvas(root);
        content::training::AddTrainingButton({canvas, content::kit::Column(canvas, "Features"), canvas, canvas});
    });
    Step(2);
    // Inactive buttons are counted too, so a new one that merely hid itself would make two. The
    // one left is the fixture's, built before the trainings were switched off.
    EXPECT_EQ(engine::FindComponents<DailyQuestButton>(engine::Inactive::Include).size(), 1u)
        << "the new button removed itself";
}

TEST_F(TrainingPanelTest, TheTrainCardTakesThePlayerToTheYardWithoutClaiming) {
    ShowPanel();
    Tap(Card(0).GetTransform().Find("readyLook/Action")->GetObject());
    EXPECT_EQ(LoadedScene(), SceneType::Quest);
    // Going to the yard leaves the count at 0; in these tests it is a claim that raises it.
    EXPECT_EQ(Persist().QuestSaveData().completeCount, 0);
}

TEST_F(TrainingPanelTest, InTheYardAlreadyTheTrainCardStaysPut) {
    SceneLoader::Instance()->LoadCustomScene(engine::LoadMode::Single, SceneType::Quest, 0, false);
    ASSERT_EQ(LoadedScene(), SceneType::Quest);
    Open();
    int loads = 0;
    const auto listener = engine::Scenes::OnLoaded().Add([&loads] { ++loads; });
    panel->containers[0]->RewardAction()->EarnReward();
    RunFor(1);
    EXPECT_EQ(loads, 0);
    // The listener holds a reference to a local counter. Left registered, it would write to a dead
    // variable at a later scene load.
    engine::Scenes::OnLoaded().Remove(listener);
}

TEST_F(TrainingPanelTest, TheSeventhCardGivesItsSkinOnceAndCompletesTheChain) {
    Persist().SetQuestSaveData(QuestSaveData(6, start.AddDays(-2)));
    Restart();
    ShowPanel();
    ASSERT_THAT(Actions(), ElementsAre(7));
    Tap(Card(6).GetTransform().Find("readyLook/Action")->GetObject());
    // Unlike the card of day 1, this one claims on the tap itself: the count goes from 6 to 7 and
    // the skin is both stored and put on.
    EXPECT_EQ(Persist().QuestSaveData().completeCount, 7);
    EXPECT_THAT(Persist().ClaimedSkinIds(), ElementsAre(content::training::kTrainingSkin));
    EXPECT_EQ(Persist().CurrentSkinId(), content::training::kTrainingSkin);
    EXPECT_THAT(Looks(), testing::Each(std::string("completed")));

    // The finished chain grants the skin card again at every load, which changes nothing.
    Persist().SetCurrentSkinId("cowboy");
    // Wearing another skin makes a repeated grant visible, since it could add a second id or put
    // the training skin back on. The second restart also loads whatever the first one left in the
    // save.
    Restart();
    Restart();
    EXPECT_EQ(Persist().QuestSaveData().completeCount, 7);
    EXPECT_THAT(Persist().ClaimedSkinIds(), ElementsAre(content::training::kTrainingSkin));
    EXPECT_EQ(Persist().CurrentSkinId(), "cowboy");
}

TEST_F(TrainingPanelTest, AChainFinishedElsewhereStillGetsTheSkinAtTheNextLoad) {
    Persist().SetQuestSaveData(QuestSaveData(7, start));
    // Nothing is tapped: the load alone hands out the skin when the record says 7.
    Restart();
    EXPECT_THAT(Persist().ClaimedSkinIds(), ElementsAre(content::training::kTrainingSkin));
}

/// The panel and the button at the sizes of phones and tablets, in every state of the cards. Set SHOTS to a folder
/// to look at them.
class TrainingPanelLookTest : public TrainingPanelTest, public testing::WithParamInterface<engine::Vector2> {
protected:
    // A base class is constructed before the members, so the window arrives when the button and
    // panel already exist. The step lets the layout follow the new size.
    TrainingPanelLookTest()
        : window(
              {.width = static_cast<int>(GetParam().x), .height = static_cast<int>(GetParam().y), .offscreen = true}) {
        Step();
    }

    // The step runs with or without SHOTS, so the checks see the same frames either way. The state
    // and size in the file name keep the pictures of different sizes apart.
    void Shot(std::string_view name) {
        Step();
        if (const char* folder = std::getenv("SHOTS")) {
            window.GetGraphics().Capture().SavePng(
                fmt::format("{}/training_{}_{}x{}.png", folder, name, GetParam().x, GetParam().y));
        }
    }

    engine::Window window;
};

TEST_P(TrainingPanelLookTest, EveryCardStateFitsTheScreen) {
    Shot("button");
    EXPECT_TRUE(engine::ui::TouchPointOf(*SceneObject::Find("TrainingButtonFace")));

    Persist().SetQuestSaveData(QuestSaveData(2, engine::DateTime::Now().AddHours(-3)));
    Restart();
    ShowPanel();
    Shot("counting");
    EXPECT_TRUE(engine::ui::TouchPointOf(
        panel->panel->GetObject().GetTransform().Find("Content/Header/CloseButton")->GetObject()));

    // One day is more than the wait of 20 hours, so the next training is ready: day 7 here and day
    // 4 in the record after it.
    Persist().SetQuestSaveData(QuestSaveData(6, engine::DateTime::Now().AddDays(-1)));
    Restart();
    ShowPanel();
    Shot("skin_ready");
    EXPECT_THAT(Actions(), ElementsAre(7));

    Persist().SetQuestSaveData(QuestSaveData(3, engine::DateTime::Now().AddDays(-1)));
    Restart();
    ShowPanel();
    Shot("ready");
    EXPECT_THAT(Actions(), ElementsAre(4));

    // The panel is put away first so that it doesn't cover the question about leaving, whose two
    // buttons have to be touchable.
    panel->panel->SetActivity(false, false);
    Ref<MapChangeZoneListener> leave;
    Build("Yard", [&leave](SceneObject& root) {
        leave = content::training::AddLeaveConfirmation(content::kit::ScreenCanvas(root));
    });
    Step();
    leave->panel->SetActivity(true);
    RunFor(0.5f);
    Shot("leave");
    for (const char* name : {"LeaveButton", "StayButton"}) {
        EXPECT_TRUE(engine::ui::TouchPointOf(*SceneObject::Find(name))) << name;
    }
}

// The sizes span the proportions from a narrow 3:7 through 9:16 to a wide 3:4, so both tight
// widths and low heights are tried.
INSTANTIATE_TEST_SUITE_P(Sizes, TrainingPanelLookTest,
                         testing::Values(engine::Vector2{540, 960}, engine::Vector2{540, 1260},
                                         engine::Vector2{768, 1024}));

}  // namespace
}  // namespace game
