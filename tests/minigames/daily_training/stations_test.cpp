/*
 * Plays the training yard from the save to the payout: a remote config and a saved count choose a
 * training, its stations go into three slots, and the player's actions fill a bar that finishes a
 * station. The fixture's constructor prepares config, references and scene objects; Open then
 * writes the save and builds the controller, the yard and the bar in that order. From there a test
 * takes a slot through its snap zone and feeds actions to the bar, whose completion is passed on
 * to the selected slot. Static events fill the counters that record what happened.
 */
#include "content/flags.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/render/camera.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_component.h"
#include "foundation/analytics/event_id.h"
#include "foundation/bars/fill_bar_controller.h"
#include "foundation/levels/level_references.h"
#include "foundation/managers/menu_manager.h"
#include "foundation/states/game_state_invoker.h"
#include "idle/characters/character_animator.h"
#include "idle/zones/snap_zone.h"
#include "minigames/daily_training/daily_quest_controller.h"
#include "minigames/daily_training/daily_quest_event_handler.h"
#include "minigames/daily_training/daily_quest_exit_button.h"
#include "minigames/daily_training/daily_quest_initializer.h"
#include "minigames/daily_training/daily_quest_item.h"
#include "minigames/daily_training/daily_quest_item_action_listener.h"
#include "minigames/daily_training/daily_quest_item_container.h"
#include "minigames/daily_training/daily_quest_references.h"
#include "minigames/daily_training/map_change_zone_listener.h"
#include "minigames/daily_training/player_daily_quest_progress_handler.h"
#include "minigames/daily_training/player_quest_item_listener.h"
#include "minigames/daily_training/work_item_property.h"
#include "platform/analytics/design_events.h"
#include "presentation/camera/main_camera_controller.h"
#include "presentation/currency/currency_floater.h"
#include "shop/rewards/customized_reward.h"
#include "support/economy_test.h"

namespace game {
namespace {

using engine::Ref;
using engine::SceneObject;
using engine::Template;
using support::IsAt;

/// Seven trainings of the weights group, and three stations: 5 actions paying 2, 4 paying 3, and one whose remote
/// target is 0 and which pays nothing.
constexpr char kRemote[] = R"({
    "daily_quest_collection": {
        "enabled": true, "next_quest_hours": 20,
        "collection": [
            {"title": "Day 1", "quests": "weights", "capsule_cost": 3}, {"title": "Day 2", "quests": "unknown"},
            {"title": "Day 3", "quests": "weights"}, {"title": "Day 4", "quests": "weights"},
            {"title": "Day 5", "quests": "weights"}, {"title": "Day 6", "quests": "weights"},
            {"title": "Day 7", "quests": "weights"}],
        "default_rewards": [{"currency": "money", "amount": 100}, {"currency": "money", "amount": 200},
                            {"currency": "money", "amount": 300}],
        "activity_data": {"data": [{"activity_type": "all_states_active",
                                    "states": [{"game_state": "level_quest", "is_active": true}]}]}
    },
    "daily_quest_economy_data": {
        "works": {
            "bench": {"target_count": 5, "capsule_reward_amount": 2},
            "bag": {"target_count": 4, "capsule_reward_amount": 3},
            "rope": {"target_count": 0, "capsule_reward_amount": 0}
        }
    }
})";

// The tests read these two parameters back through WorkItemAnimator's ids, so the names have to
// match them. The speed starts at 1, which lets a pace of 3 be told from the default.
engine::ControllerPtr PropController() {
    auto controller = engine::AnimatorController::Create();
    controller->AddBool("IsWorking");
    controller->AddFloat("WorkSpeed", 1);
    controller->Base().AddEmpty("Still");
    return controller;
}

/// A station whose stand point is a step in front of it and whose work point is on it, 0.5 up.
Ref<Template> Station(const std::string& id, bool jumps = true) {
    // The suffix gives the bench that doesn't jump a name of its own, apart from the jumping bench
    // that the fixture also defines.
    return Template::Define("TestStation_" + id + (jumps ? "" : "_still"), [id, jumps](SceneObject& root) {
        auto& item = root.AddComponent<DailyQuestItem>();
        item.id = id;
        item.workIndex = 3;
        item.property.snap = root.AddChild("Snap", {0, 0, 1}).GetTransform();
        // The half turn is what the jump test looks for in the player's facing, since he starts
        // out unturned.
        item.property.target = root.AddChild("Target", {0, 0.5f, 0}, {0, 180, 0}).GetTransform();
        item.property.jumpEnabled = jumps;
        // One prop goes into both lists, so the pace and the working state land on the same
        // animator and a test can read both from it.
        auto& prop = root.AddChild("Bar").AddComponent<WorkItemAnimator>();
        prop.animators = {prop.GetObject().AddComponent<engine::Animator>(PropController())};
        item.property.properties = {prop};
        item.toggleProperties = {prop};
    });
}

// The references to the controller, yard, listener and bar are empty until Open, or the test
// itself, fills them. Helpers such as Take, Work and Holds therefore need a yard that has been
// opened.
class StationsTest : public support::EconomyTest {
protected:
    StationsTest() {
        SetRemote(kRemote);
        references = engine::Assets::Create<DailyQuestReferences>("TestTrainingReferences");
        // The order of the stations is the order of the slots: bench goes to slot 0, bag to slot 1
        // and rope to slot 2.
        references->workDictionary["weights"] = {
            .areaOffset = {0, 0.4f, 0},
            .environments = {Template::Define("TestDecor",
                                              [](SceneObject& root) {
                                                  root.GetTransform().SetLocalPosition({5, 0, 5});
                                              })},
            .questItems = {Station("bench"), Station("bag"), Station("rope")}};
        // Serves a group that the dictionary doesn't hold, such as "unknown" on day 2. The default
        // item takes the place of the empty middle entry, and the bench here is the one that
        // leaves the player where he is.
        references->defaultWork = {.questItems = {Station("bag"), nullptr, Station("bench", false)}};
        references->defaultItem = Station("filler");

        player = SceneObject::Create("Player").GetTransform();
        player->SetPosition({0, 0, -4});
        Spawn<LevelReferences>([this](LevelReferences& level) {
            level.SetEnabled(false);
            level.playerTransform = player;
            level.mainCameraController = SceneObject::Create("Eye", false).AddComponent<MainCameraController>();
            level.mainCameraController->mainCamera =
                level.mainCameraController->GetObject().AddComponent<engine::Camera>();
        });
        // With no icons to fly, the floater credits what is earned at once.
        Spawn<MenuManager>([](MenuManager& menu) {
            menu.SetEnabled(false);
            menu.gameUICanvasGroup = menu.GetObject().AddComponent<engine::CanvasGroup>();
            menu.currencyFloater = menu.GetObject().AddComponent<CurrencyFloater>();
        });
        // The station is ignored, so a test sees the order of takes and leaves, such as true then
        // false, but not which station changed.
        DailyQuestItem::OnStateChanged.Add([this](Ref<DailyQuestItem>, bool state) { changes.push_back(state); });
        DailyQuestInitializer::OnAllQuestsCompleted.Add([this] { ++allCompleted; });
        DailyQuestInitializer::OnQuestItemsLoaded.Add([this] { ++loaded; });
    }

    // The count of completed trainings is also the index of the next one: 0 opens day 1, 1 opens
    // day 2. The last completion is put 21 hours back, one more than the configured 20, so that
    // training is ready. The save is written before the controller is built, so the schedule
    // starts from it.
    void Open(int completed = 0) {
        Persist().QuestSaveData().completeCount = completed;
        Persist().QuestSaveData().lastCompleteDate = engine::DateTime::Now() - engine::TimeSpan::FromHours(21);
        Build("Controller", [this](SceneObject& root) {
            controller = root.AddComponent<DailyQuestController>();
            controller->references = references;
            controller->lockInvoker = content::flags::AddInvoker(root, "training_progress_lock");
        });
        Build("Yard", [this](SceneObject& root) {
            // It starts first, to hear that the stations are in place.
            root.AddComponent<DailyQuestEventHandler>();
            initializer = root.AddComponent<DailyQuestInitializer>();
            initializer->offsetTransforms.emplace_back(root.AddChild("Platform").GetTransform());
            for (int i = 0; i < 3; ++i) {
                // Slots stand 3 apart along x, so slot 1 is at x = 3, which the position checks
                // rely on.
                SceneObject& slot = root.AddChild("Slot", {3.0f * i, 0, 0});
                auto& container = slot.AddComponent<DailyQuestItemContainer>();
                container.zone = slot.AddComponent<SnapZone>();
                container.zone->directionObject = slot.AddChild("Facing");
                // The zone sits on the slot's own object, so completing the slot switches that
                // whole object off. The test of the last action reads this through ActiveSelf.
                container.completeToggle.disabled.emplace_back(container.zone->GetObject());
                initializer->containers.emplace_back(container);
            }
            listener = root.AddComponent<DailyQuestItemActionListener>();
            listener->gameStateInvoker = content::flags::AddInvoker(root, "training_station_in_use");
        });
        // Payment hangs on this bar: a station finished by its last action pays out, while one
        // finished by calling TryCompleteCurrentWork directly pays nothing.
        Build("Bar", [this](SceneObject& root) {
            progress = root.AddComponent<PlayerDailyQuestProgressHandler>();
            progress->fillBarController = root.AddComponent<FillBarController>();
            progress->fillBarController->fillImage = root.AddChild("Fill").AddComponent<engine::Image>();
            progress->text = root.AddChild("Count").AddComponent<engine::Label>();
            progress->amount = root.AddChild("Pay").AddComponent<engine::Label>();
            progress->currency = content::currencies::Get(content::currencies::kCapsule);
        });
        // The bar's completion is handed to the slot as the player's listener does.
        PlayerDailyQuestProgressHandler::OnProgressCompleted.Add(
            [] { DailyQuestItemActionListener::TryCompleteCurrentWork(); });
        Step();
    }

    // A slot out of range throws. Item also dereferences what the slot holds, so it needs a filled
    // one; the test of the empty yard asks the container instead.
    DailyQuestItemContainer& Slot(int i) { return *initializer->containers.at(i); }
    DailyQuestItem& Item(int i) { return *Slot(i).Item(); }
    // Raises the zone's event without walking the player there, so he stays where he was unless
    // the station itself moves him.
    void Take(int i) { Slot(i).zone->onSnapped.Raise(); }
    // Actions are sent whatever state the station is in, even after it is finished, so ignoring
    // the surplus is left to the code under test.
    void Work(int actions) {
        for (int i = 0; i < actions; ++i) progress->AddProgress();
    }
    // "lock" reads the controller's progress lock; any other text reads the listener's flag for a
    // station in use.
    bool Holds(std::string_view flag) const {
        return flag == "lock" ? controller->lockInvoker->LastState() : listener->gameStateInvoker->LastState();
    }

    Ref<DailyQuestReferences> references;
    Ref<engine::Transform> player;
    Ref<DailyQuestController> controller;
    Ref<DailyQuestInitializer> initializer;
    Ref<DailyQuestItemActionListener> listener;
    Ref<PlayerDailyQuestProgressHandler> progress;
    std::vector<bool> changes;
    int allCompleted = 0;
    int loaded = 0;
};

TEST_F(StationsTest, FillsTheSlotsWithTheReadyTrainingsGroupAndPaysItsStationsCapsules) {
    Open();

    EXPECT_EQ(loaded, 1);
    EXPECT_EQ(Item(0).ID(), "bench");
    EXPECT_EQ(Item(1).ID(), "bag");
    EXPECT_EQ(Item(2).ID(), "rope");
    EXPECT_EQ(Item(0).WorkData().targetCount, 5);
    EXPECT_EQ(DailyQuestInitializer::TotalCapsuleAmount(), 5);
    // The platform rises by the group's area offset. The bag's snap point is 0 high and 1 in
    // front, so in slot 1, with the same 0.4 taken off, it comes to (3, -0.4, 1).
    EXPECT_THAT(initializer->offsetTransforms[0]->LocalPosition(), IsAt(0, 0.4f, 0));
    // The lift of the platform is taken off the stations' points, so that they stay on the floor.
    EXPECT_THAT(Item(1).ZonePoint(), IsAt(3, -0.4f, 1));
    EXPECT_FALSE(initializer->IsAllQuestCompleted());
    EXPECT_FALSE(Slot(0).IsCompleted());
    // The music is read after 1.2 seconds and not at once, which leaves time for the track to
    // change.
    RunFor(1.2f);
    const Ref<engine::AudioSource> music = SoundManager::Instance()->musicSource;
    ASSERT_TRUE(music && music->clip);
    EXPECT_EQ(music->clip->Name(), "training_music");
    // The decoration lies where the yard does.
    ASSERT_EQ(initializer->EnvironmentObjects().size(), 1u);
    // The template stands at (5, 0, 5), so a position of zero shows that the yard placed the
    // decoration itself.
    EXPECT_THAT(initializer->EnvironmentObjects()[0]->GetTransform().Position(), IsAt(0, 0, 0));
}

TEST_F(StationsTest, AnUnknownGroupFallsBackToTheDefaultsAndTheFillerPaysNothing) {
    Open(1);

    EXPECT_EQ(Item(0).ID(), "bag");
    EXPECT_EQ(Item(1).ID(), "filler");
    // The filler has no entry among the remote works, yet it gets a target of 5 and adds 0 to the
    // total of 3 + 2.
    EXPECT_EQ(Item(1).WorkData().targetCount, 5);
    EXPECT_EQ(Item(2).ID(), "bench");
    EXPECT_EQ(DailyQuestInitializer::TotalCapsuleAmount(), 5);
}

TEST_F(StationsTest, WithNoTrainingReadyTheYardStaysEmpty) {
    // The last completion is now, so the whole wait of 20 hours still lies ahead and day 3 isn't
    // ready. Open can't be used here because it moves that date 21 hours back.
    Persist().QuestSaveData().completeCount = 2;
    Persist().QuestSaveData().lastCompleteDate = engine::DateTime::Now();
    Build("Controller",
          [this](SceneObject& root) { root.AddComponent<DailyQuestController>().references = references; });
    Build("Yard", [this](SceneObject& root) {
        initializer = root.AddComponent<DailyQuestInitializer>();
        initializer->containers.emplace_back(root.AddChild("Slot").AddComponent<DailyQuestItemContainer>());
    });
    Step();

    EXPECT_EQ(loaded, 0);
    EXPECT_FALSE(initializer->containers[0]->Item());
    // A yard without stations counts as completed, so true doesn't prove that work was done.
    EXPECT_TRUE(initializer->IsAllQuestCompleted());
    EXPECT_EQ(DailyQuestInitializer::TotalCapsuleAmount(), 0);
}

TEST_F(StationsTest, TakingAStationJumpsThePlayerOnItLocksProgressAndSelectsItsSlot) {
    Open();
    int selections = 0;
    DailyQuestItemActionListener::OnContainerSelected.Add([&] { ++selections; });

    Take(1);
    EXPECT_TRUE(Item(1).IsInUse());
    EXPECT_EQ(DailyQuestItemActionListener::SelectedContainer(), initializer->containers[1]);
    EXPECT_EQ(selections, 1);
    EXPECT_THAT(changes, testing::ElementsAre(true));
    EXPECT_TRUE(Holds("in use"));
    // The lock lasts until the jump is over, as checked below, while the in-use flag stays up
    // until the player is done with the station.
    EXPECT_TRUE(Holds("lock"));
    EXPECT_EQ(progress->text->Text(), "0/4");

    RunFor(0.6f);
    // The work point is 0.5 above a station that was lowered by 0.4, so the player lands at height
    // 0.1.
    EXPECT_THAT(player->Position(), IsAt(3, 0.5f - 0.4f, 0));
    EXPECT_NEAR(player->EulerAngles().y, 180, 0.5f);
    EXPECT_FALSE(Holds("lock"));

    // Taking it again while on it runs the lock and the jump once more.
    player->SetPosition({0, 0, -4});
    Take(1);
    EXPECT_TRUE(Holds("lock"));
    RunFor(0.6f);
    EXPECT_THAT(player->Position(), IsAt(3, 0.1f, 0));
}

TEST_F(StationsTest, EveryStationKeepsThePlayersPaceButOnlyTheOneInUseWorksWithHim) {
    Open();
    // The body is made inactive so that the animator is assigned before CharacterAnimator wakes
    // up.
    SceneObject& body = SceneObject::Create("Body", false);
    auto& character = body.AddComponent<CharacterAnimator>();
    character.animator = body.AddComponent<engine::Animator>();
    body.SetActive(true);
    const auto prop = [this](int i) -> engine::Animator& {
        return *Item(i).GetComponentInChildren<WorkItemAnimator>()->animators[0];
    };

    Take(1);
    EXPECT_TRUE(prop(1).GetBool(WorkItemAnimator::IsWorkingId));
    character.SetWorkSpeed(3);
    // Off and then on gives a real change to working, whatever state the character was in before.
    character.SetWorking(false);
    character.SetWorking(true);
    for (int i = 0; i < 3; ++i) {
        EXPECT_FLOAT_EQ(prop(i).GetFloat(WorkItemAnimator::WorkSpeedId), 3) << i;
        EXPECT_EQ(prop(i).GetBool(WorkItemAnimator::IsWorkingId), i == 1) << i;
    }
    // Leaving stops its props whatever the player does next.
    DailyQuestExitButton::OnExitClick.Raise();
    character.SetWorking(true);
    EXPECT_FALSE(prop(1).GetBool(WorkItemAnimator::IsWorkingId));
}

TEST_F(StationsTest, AStationThatDoesNotJumpLeavesThePlayerAlone) {
    // Day 2 falls back to the default work, whose third station is the bench that doesn't jump.
    Open(1);
    Take(2);
    RunFor(0.6f);
    EXPECT_TRUE(Item(2).IsInUse());
    EXPECT_THAT(player->Position(), IsAt(0, 0, -4));
}

TEST_F(StationsTest, ProgressFillsTheBarAndTheLastActionFinishesTheStationAndPaysOnce) {
    Open();
    Take(0);
    Work(3);
    // Half a second lets the bar run up to 3 / 5 = 0.6 before its fill is read.
    RunFor(0.5f);
    EXPECT_EQ(progress->text->Text(), "3/5");
    EXPECT_FLOAT_EQ(progress->fillBarController->FillAmount(), 0.6f);
    EXPECT_EQ(Item(0).CurrentProgress(), 3);

    // Counted after the first three actions, so the two impacts expected below belong to the last
    // two, the finishing one included.
    const int before = Haptics("LightImpact");
    Work(2);
    EXPECT_TRUE(Item(0).IsCompleted());
    EXPECT_FALSE(Item(0).IsInUse());
    EXPECT_TRUE(Slot(0).IsCompleted());
    EXPECT_FALSE(Slot(0).zone->GetObject().ActiveSelf());
    EXPECT_FALSE(Holds("in use"));
    EXPECT_EQ(Haptics("LightImpact"), before + 2);
    EXPECT_EQ(Total(content::currencies::kCapsule), 2);
}

// A late clip event, or a finished station taken again, used to pay its capsules once more.
TEST_F(StationsTest, AFinishedStationTakesNoMoreWorkAndNeverPaysTwice) {
    Open();
    Take(0);
    // Five actions finish the bench. Two more follow while it is finished and three after it is
    // taken again; if they counted, progress would read 10 and not 5.
    Work(5);
    Work(2);
    Take(0);
    Work(3);

    EXPECT_EQ(Item(0).CurrentProgress(), 5);
    EXPECT_EQ(progress->text->Text(), "5/5");
    EXPECT_EQ(Total(content::currencies::kCapsule), 2);
    EXPECT_FALSE(DailyQuestItemActionListener::TryCompleteCurrentWork());
}

// A remote target of 0 used to draw the bar as 0 / 0.
TEST_F(StationsTest, ATargetBelowOneCountsAsOne) {
    Open();
    // The rope's remote target of 0 is raised to 1, so a single action finishes it.
    Take(2);
    EXPECT_EQ(progress->text->Text(), "0/1");
    EXPECT_FLOAT_EQ(progress->fillBarController->FillAmount(), 0);

    Work(1);
    EXPECT_TRUE(Item(2).IsCompleted());
    EXPECT_EQ(progress->text->Text(), "1/1");
    EXPECT_FLOAT_EQ(progress->fillBarController->FillAmount(), 1);
}

TEST_F(StationsTest, LeavingAStationKeepsItsCountForTheNextVisit) {
    Open();
    Take(1);
    Work(2);

    // The exit button acts on the selected slot only.
    DailyQuestExitButton::OnExitClick.Raise();
    EXPECT_FALSE(Item(1).IsInUse());
    EXPECT_FALSE(DailyQuestItemActionListener::SelectedContainer());
    // Leaving has cleared the selection, so there is no current work to complete and the call
    // reports false.
    EXPECT_FALSE(DailyQuestItemActionListener::TryCompleteCurrentWork());
    EXPECT_THAT(changes, testing::ElementsAre(true, false));

    Take(1);
    EXPECT_EQ(progress->text->Text(), "2/4");
    // The 2 actions kept from the first visit and these 2 reach the target of 4, and the bag pays
    // its full 3.
    Work(2);
    EXPECT_TRUE(Item(1).IsCompleted());
    EXPECT_EQ(Total(content::currencies::kCapsule), 3);
}

TEST_F(StationsTest, TheYardIsDoneWhenItsLastStationIsFinished) {
    Open();
    for (int i = 0; i < 3; ++i) {
        Take(i);
        // Finishes the slot without going through the bar, so the targets of 5, 4 and 1 don't
        // matter here.
        EXPECT_TRUE(DailyQuestItemActionListener::TryCompleteCurrentWork());
        EXPECT_EQ(allCompleted, i == 2 ? 1 : 0);
    }
    EXPECT_TRUE(initializer->IsAllQuestCompleted());
    // Finishing for free pays nothing.
    EXPECT_EQ(Total(content::currencies::kCapsule), 0);

    // The total is static and outlives the yard, so it has to fall from 5 to 0 with the
    // initializer, or the next reader would see capsules of a yard that is gone.
    Destroy(initializer->GetObject());
    Step();
    EXPECT_EQ(DailyQuestInitializer::TotalCapsuleAmount(), 0);
}

/// A choice whose analytics name has one part per offset: its currency, then its amount.
class TestReward : public CustomizedReward {
public:
    bool CanBuy() override { return true; }
    void EarnReward(const std::string&) override {}
    std::string Id() const override { return "gold"; }
    // The two reports below differ by this offset: the show event carries the currency with its
    // amount, the taken one the currency alone.
    std::string AnalyticsId(int offset) override { return offset == 0 ? "gold" : "gold_250"; }
    void ReplaceCostsWith(const BaseValueContainer&) override {}
};

TEST_F(StationsTest, EveryOfferShownAndTakenIsReported) {
    Open();
    auto& reward = SceneObject::Create("Choice").AddComponent<TestReward>();
    platform::DesignEvents::Local().calls.Clear();
    // The null entry is an offer place without a reward; it has to be passed over, leaving one
    // show event.
    CustomizedRewardInitializer::OnActiveRewardsShow.Raise({Ref<CustomizedReward>(reward), nullptr});
    CustomizedReward::OnRewardEarn.Raise(reward, "reward");

    std::vector<std::string> sent;
    for (const auto& call : platform::DesignEvents::Local().calls.Of("SendDesignEvent")) sent.push_back(call[0]);
    EXPECT_THAT(sent, testing::ElementsAre(EventId::Block() + ":gold_250:training_offer:capsule:show",
                                           EventId::Block() + ":gold:training_offer:reward:complete"));
}

TEST_F(StationsTest, TheTrainingReportsItsShowStartSkipAndCompletionUnderItsDay) {
    // The log is emptied before Open because "show" is already sent while the yard opens. Two
    // completed trainings make this the third, hence "d3" in the names.
    platform::DesignEvents::Local().calls.Clear();
    Open(2);
    Take(0);
    MapChangeZoneListener::OnQuestSceneExitClick.Raise();
    DailyQuestController::OnQuestClaimed.Raise();

    std::vector<std::string> sent;
    for (const auto& call : platform::DesignEvents::Local().calls.Of("SendDesignEvent")) sent.push_back(call[0]);
    const std::string day = EventId::Block() + ":d3:daily_training:time:";
    EXPECT_THAT(sent, testing::ElementsAre(day + "show", day + "start", day + "skip", day + "complete"));
}

}  // namespace
}  // namespace game
