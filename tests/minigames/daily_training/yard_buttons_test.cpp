/*
 * Tests the ways out of a training yard and the hints shown to a newcomer, on a yard that the
 * fixture assembles from the content builders. A ready leave zone goes to a listener, which asks
 * the slots whether all is done and then either opens a question or loads a prison at once. Taking
 * a station raises a flag that the exit button, the arrow and the working hint react to, while the
 * selected container is kept statically and tells the complete button what to finish. Flags and
 * new objects take effect over the following frames, hence the steps between an action and its
 * check.
 */
#include "content/flags.h"
#include "content/screens/training_screens.h"
#include "content/templates/feedback.h"
#include "content/templates/training_stations.h"
#include "content/templates/zones.h"
#include "engine/ui/button.h"
#include "foundation/levels/level_references.h"
#include "idle/zones/wait_zone.h"
#include "minigames/daily_training/daily_quest_controller.h"
#include "minigames/daily_training/daily_quest_exit_button.h"
#include "minigames/daily_training/daily_quest_initializer.h"
#include "minigames/daily_training/daily_quest_item.h"
#include "minigames/daily_training/daily_quest_item_action_listener.h"
#include "minigames/daily_training/daily_quest_item_container.h"
#include "minigames/daily_training/daily_quest_onboarding.h"
#include "minigames/daily_training/daily_quest_references.h"
#include "minigames/daily_training/daily_quest_stamina_controller.h"
#include "minigames/daily_training/map_change_zone_listener.h"
#include "presentation/ui/toggleable_panel.h"
#include "presentation/widgets/basic_tutorial_hand.h"
#include "training_test.h"

namespace game {
namespace {

using engine::Ref;
using engine::SceneObject;

/// A yard of three slots filled with the first training's stations, its leave zone with the question, and the
/// station exit button.
class YardButtonsTest : public support::TrainingTest {
protected:
    // Builds in order of dependence: the initializer and the zone have to exist before the leave
    // question, which keeps references to both.
    YardButtonsTest() {
        Build("ParticleManager", [](SceneObject& root) { content::AddParticleManager(root); });
        // The player that the stations put in place.
        Spawn<LevelReferences>([](LevelReferences& level) {
            // Only the player's transform is filled in, so the component is kept disabled and
            // serves as a plain holder of that reference.
            level.SetEnabled(false);
            level.playerTransform = SceneObject::Create("Player").GetTransform();
        });
        Build("Yard", [this](SceneObject& root) {
            controller = root.AddComponent<DailyQuestController>();
            controller->references = content::training::References();
            // This raises the flag by the same name that the onboarding fixture listens for; the
            // two strings have to stay equal.
            root.AddComponent<DailyQuestItemActionListener>().gameStateInvoker =
                content::flags::AddInvoker(root, "training_station_in_use");
            initializer = root.AddChild("Stations").AddComponent<DailyQuestInitializer>();
            for (int i = 0; i < content::training::kSlotCount; ++i) {
                // Slots stand 3 apart, at x = 0, 3 and 6. Their order in this list is the index
                // that Slot takes.
                initializer->containers.emplace_back(
                    content::training::AddTrainingSlot(initializer->GetObject().AddChild("Slot", {3.0f * i, 0, 0})));
            }
            zone = content::AddWaitZone(root.AddChild("Leave", {0, 0, -6}), {.icon = "door"});
            zone->initCam = false;

            const auto canvas = content::kit::ScreenCanvas(root.AddChild("Canvas"));
            leave = content::training::AddLeaveConfirmation(canvas);
            leave->zone = zone;
            leave->dailyQuestInitializer = initializer;
            content::training::AddStationExitButton(canvas);
        });
        // The tests rely on the slots having their items once these two frames are over.
        Step(2);
    }

    // An index outside the yard throws instead of reading past the list.
    Ref<DailyQuestItemContainer> Slot(int i) const { return initializer->containers.at(i); }
    bool Asked() const { return leave->panel->IsShowing(); }

    Ref<DailyQuestController> controller;
    Ref<DailyQuestInitializer> initializer;
    Ref<WaitZone> zone;
    Ref<MapChangeZoneListener> leave;
};

TEST_F(YardButtonsTest, LeavingAnUnfinishedTrainingAsksFirstAndLeadsToThePrisonReached) {
    ASSERT_TRUE(Slot(0)->Item());
    int skips = 0;
    // The event is static and the callback refers to a local counter, so it has to be removed
    // before the test returns.
    const auto listener = MapChangeZoneListener::OnQuestSceneExitClick.Add([&skips] { ++skips; });

    // Raised by hand in place of a player waiting in the zone.
    zone->onZoneReady.Raise();
    RunFor(0.5f);
    ASSERT_TRUE(Asked());
    Tap(Named("StayButton"));
    RunFor(0.5f);
    EXPECT_FALSE(Asked());
    EXPECT_EQ(SceneLoader::CurrentSceneType(), SceneType::Dig) << "staying loads nothing";

    // With the second prison unlocked, leaving leads there; the next test, which unlocks nothing,
    // ends in the first.
    MarkUnlocked(SceneType::Dig2);
    zone->onZoneReady.Raise();
    RunFor(0.5f);
    Tap(Named("LeaveButton"));
    // One call over both answers: staying did not raise the event, leaving did.
    EXPECT_EQ(skips, 1);
    EXPECT_EQ(LoadedScene(), SceneType::Dig2);
    MapChangeZoneListener::OnQuestSceneExitClick.Remove(listener);
}

TEST_F(YardButtonsTest, AFinishedTrainingLeavesAtOnce) {
    // Every slot has to be completed for the question to be skipped.
    for (int i = 0; i < content::training::kSlotCount; ++i) Slot(i)->Item()->SetIsCompleted(true);
    int skips = 0;
    const auto listener = MapChangeZoneListener::OnQuestSceneExitClick.Add([&skips] { ++skips; });
    zone->onZoneReady.Raise();
    EXPECT_FALSE(Asked());
    EXPECT_EQ(LoadedScene(), SceneType::Dig);
    // The event reports only an exit from unfinished work, so a finished training leaves without
    // it.
    EXPECT_EQ(skips, 0);
    MapChangeZoneListener::OnQuestSceneExitClick.Remove(listener);
}

TEST_F(YardButtonsTest, TheCompleteButtonFinishesOnlyTheTakenStationAndTheExitButtonLeavesIt) {
    SceneObject& complete = Build("Developer", [](SceneObject& root) {
        root.AddComponent<DailyQuestCompleteButton>().button = root.AddComponent<engine::Button>();
    });
    Step();
    // Clicked once with nothing selected, to show that the button does not fall back on some slot.
    complete.GetComponent<DailyQuestCompleteButton>()->button->onClick.Raise();
    EXPECT_FALSE(Slot(0)->IsCompleted()) << "no station is taken";

    // Taking a station has two sides here: the item's action and the shared selection.
    Slot(1)->SetItemAction(true);
    DailyQuestItemActionListener::SelectContainer(Slot(1));
    Step(2);
    ASSERT_TRUE(SceneObject::Find("StationExitButton")) << "shown while a station is in use";
    Tap(Named("StationExitButton"));
    // The tap clears the selection at once, while the button itself is looked for again only after
    // two frames.
    EXPECT_FALSE(DailyQuestItemActionListener::SelectedContainer());
    Step(2);
    EXPECT_FALSE(SceneObject::Find("StationExitButton"));

    // Selecting is enough for the complete button; the item's action is not started this time.
    DailyQuestItemActionListener::SelectContainer(Slot(2));
    complete.GetComponent<DailyQuestCompleteButton>()->button->onClick.Raise();
    EXPECT_TRUE(Slot(2)->IsCompleted());
    EXPECT_FALSE(Slot(0)->IsCompleted());
    EXPECT_FALSE(Slot(1)->IsCompleted());
}

/// The first training's pointer and working hint, with flags of the test's own.
class WorkOnboardingTest : public YardButtonsTest {
protected:
    // Not part of SetUp or the constructor, so that a test can change the record and the schedule
    // before the handler first looks at them.
    void Start() {
        Build("Onboarding", [this](SceneObject& root) {
            onboarding = root.AddComponent<DailyQuestWorkOnboardingHandler>();
            // The arrow and the hint listen for opposite states of one flag, so their conditions
            // cannot hold at the same time.
            onboarding->showArrowListener =
                content::flags::AddListener(root, {content::flags::Absent("training_station_in_use")});
            onboarding->playerWorkingListener =
                content::flags::AddListener(root, {content::flags::Held("training_station_in_use")});
            arrow = root.AddChild("Arrow");
            onboarding->arrowObject = arrow;
            hint = root.AddChild("Hint");
            // The hint and both hand parts start hidden but the arrow starts shown. A visible hint
            // or hand, or a hidden arrow, is therefore the handler's doing.
            hint->SetActive(false);
            onboarding->playerWorkingToggle.objectToggles = {{{hint}, {}}};
            auto& hand = root.AddChild("Hand").AddComponent<BasicTutorialHand>();
            hand.tweenHand = hand.GetObject().AddChild("Pulse");
            hand.animatedHand = hand.GetObject().AddChild("Tap");
            hand.tweenHand->SetActive(false);
            hand.animatedHand->SetActive(false);
            onboarding->basicTutorialHand = hand;
            // The arrow is placed at the zone point of this slot.
            onboarding->container = Slot(0);
        });
        Step(2);
    }

    // The frame after the change lets the flag reach the listeners before anything is checked.
    void InUse(bool state) {
        Slot(0)->SetItemAction(state);
        Step();
    }

    Ref<DailyQuestWorkOnboardingHandler> onboarding;
    Ref<SceneObject> arrow, hint;
};

TEST_F(WorkOnboardingTest, PointsAtTheStationThenHintsWhileStaminaIsHighUntilAStationIsDone) {
    Start();
    EXPECT_TRUE(onboarding->basicTutorialHand->animatedHand->ActiveSelf());
    EXPECT_TRUE(arrow->ActiveSelf());
    EXPECT_THAT(arrow->GetTransform().Position(), support::IsNear(Slot(0)->ZonePoint(), 0.01f));

    InUse(true);
    // The limit lies between 0.95, which hides the hint, and 0.96, which shows it. The third case
    // also proves that a hidden hint comes back when stamina recovers.
    for (const auto& [ratio, shown] : {std::pair{1.0f, true}, {0.95f, false}, {0.96f, true}, {0.2f, false}}) {
        DailyQuestStaminaController::OnStaminaRatioChanged.Raise(ratio);
        Step();
        EXPECT_EQ(hint->ActiveSelf(), shown) << ratio;
        EXPECT_FALSE(arrow->ActiveSelf());
    }

    // Leaving alone would bring the arrow back, since its flag is absent again. It is the
    // completed item that keeps it away and switches the handler off.
    InUse(false);
    Slot(0)->Item()->SetIsCompleted(true);
    Step();
    EXPECT_FALSE(arrow->ActiveSelf());
    EXPECT_FALSE(hint->ActiveSelf());
    EXPECT_FALSE(onboarding->Enabled());
}

TEST_F(WorkOnboardingTest, APlayerWhoFinishedATrainingNeverSeesIt) {
    // The schedule of a later visit to the yard, which has read the count from the record.
    engine::Destroy(*controller);
    // The fixture's schedule has to be gone before its replacement is built further down.
    Step();
    // One finished training, two days before the standing clock. It is written before the new
    // controller exists, so that the controller finds it on starting.
    Persist().SetQuestSaveData(QuestSaveData(1, start.AddDays(-2)));
    Build("Schedule", [](SceneObject& root) { root.AddComponent<DailyQuestController>(); });
    Step();
    Start();
    // The arrow was built visible, so the handler must have hidden it before disabling itself.
    EXPECT_FALSE(arrow->ActiveSelf());
    EXPECT_FALSE(onboarding->Enabled());
}

}  // namespace
}  // namespace game
