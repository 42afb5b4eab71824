/*
 * Plays the mopping quest through its whole course: dirt gathers on the floor, the player takes a
 * machine at the pick-up point, wipes, and is paid once the clean share reaches the quest's
 * percentage. The tests erase the dirt texture directly instead of driving over it, so that a
 * share can be set closely. Completions are counted through a quest event, and payment is read
 * from the money pile and the inventory together. Skips, odd percentages, the second prison and
 * the machine's driving are covered as well.
 */
#include "content/scenes/dig.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/painting.h"
#include "foundation/levels/level_unlocker.h"
#include "idle/economy/idle_inventory.h"
#include "presentation/levels/player_spawn_point_controller.h"
#include "prison/day_cycle/day_cycle_manager.h"
#include "prison/money/currency_spawner.h"
#include "prison/player/player_brain.h"
#include "quests/mop/mop_area.h"
#include "quests/mop/mop_machine.h"
#include "quests/mop/mop_zone.h"
#include "support/quest_test.h"

namespace game {
namespace {

using content::plan::kMopFloor;
using content::plan::kMopPickUp;

/// The first prison as it ships.
class MopTest : public support::QuestTest {
protected:
    MopTest() {
        BootFor(content::FurnishDig);
        // The count goes up for a quest of either kind, so tests that start several days set it
        // back to 0 themselves.
        QuestItem::onQuestCompleted.Add([this] { ++completions; });
    }

    // Laundry follows the mop, so finishing or skipping the mop leads to another quest and not
    // straight into the night.
    void StartMopDay(int percentage) {
        StartDay(
            {{.id = "mop", .moneyReward = 12, .expReward = 5, .count = percentage}, {.id = "laundry", .count = 1}});
    }

    void TakeMachine() {
        PlayerSpawnPointController::WarpPlayer(kMopPickUp);
        ASSERT_TRUE(RunUntil([] { return Flag("mopping").has_value(); }));
    }

    /// Cleans a share of the floor's width.
    void Wipe(float share) {
        // The share is measured from the floor's lower x edge, not from what is already clean:
        // Wipe(0.4f) followed by Wipe(0.77f) leaves 0.77 clean. The strokes stop 0.05, the brush's
        // scale, short of the edge so that their own width does not carry past it.
        const float x = kMopFloor.min.x + kMopFloor.Size().x * share - 0.05f;
        // Strokes are half the brush's scale apart, so they overlap and leave no streaks. The
        // added 0.025 lets the last one reach x.
        for (float at = kMopFloor.min.x; at < x + 0.025f; at += 0.025f) {
            Area().floorDirtTexture->Erase({at, 0.02f, kMopFloor.min.z}, {at, 0.02f, kMopFloor.max.z},
                                           glm::mat3(0.05f));
        }
        Step(2);
    }

    static MopArea& Area() { return *engine::FindComponent<MopArea>(); }
    static PlayerBrain& Player() { return *LevelReferences::Instance()->playerBrain; }
    // The sum is the same whether the player has picked the money up yet or not.
    static int MoneyPaid() { return Area().currencySpawner->TotalValue() + IdleInventory::TotalMoney(); }

    int completions = 0;
};

TEST_F(MopTest, TheQuestEndsAtItsPercentageAndPaysOnce) {
    StartMopDay(80);
    // The dirt needs these seconds to gather. Wiping sooner would not start from a fully dirty
    // floor.
    RunFor(5);
    EXPECT_EQ(Area().floorDirtTexture->CleanShare(), 0);
    // Drops the events of the day's start, so that the next read holds only those caused by
    // wiping.
    TakeEvents();

    Wipe(0.4f);
    // Progress is relative to the goal: 0.4 clean out of the 0.8 asked for is 0.5.
    EXPECT_NEAR(*Flag("current_quest"), 0.5f, 0.02f);
    // Only the highest step that was passed is reported.
    EXPECT_THAT(TakeEvents(), testing::ElementsAre("block_a:cleaning_d4x50:cleaning_quest:free:complete"));
    EXPECT_EQ(QuestController::GetAvailableQuest()->count, 80);
    TakeMachine();
    // Just under the goal of 0.8, and 0.82 below is just over it, which leaves room for the
    // brush's inexact edge.
    Wipe(0.77f);
    EXPECT_EQ(completions, 0);

    Wipe(0.82f);
    RunFor(2);
    EXPECT_EQ(completions, 1);
    EXPECT_THAT(TakeEvents(), testing::IsSupersetOf({"block_a:cleaning_d4x100:cleaning_quest:free:complete",
                                                     "block_a:quest_d4x1:quest:free:complete"}));
    EXPECT_EQ(Current(), QuestType::WashClothes);
    // Only about 0.82 was wiped; completion clears the rest of the floor.
    EXPECT_EQ(Area().floorDirtTexture->CleanShare(), 1);
    EXPECT_EQ(MoneyPaid(), 12);
    EXPECT_EQ(Persist().CurrentExperience(), 5);
    EXPECT_FALSE(Flag("mopping") || Flag("mop_quest") || Player().GetTransform().Parent());
}

TEST_F(MopTest, TheSecondPrisonHasItsOwnListAndFloor) {
    Loader().levelUnlocker->unlockedLevels.push_back(SceneType::Dig2);
    // A mop quest alone in the list, unlike the laundry handed to StartDay below. Taking the
    // machine can only work if the second prison reads its own list.
    Controller().dig2->dailyQuestsList = {{{{.id = "mop", .moneyReward = 30, .count = 50}}}};
    StartDay({{.id = "laundry", .count = 1}}, SceneType::Dig2);
    TakeMachine();
    RunFor(5);
    Wipe(0.52f);
    // No quest follows this one, so its end brings the night as well as the 30 in money.
    EXPECT_TRUE(RunUntil([] { return Persist().IsNight() && MoneyPaid() == 30; }));
}

TEST_F(MopTest, ASkipWhileTheDirtGathersPaysNothingThenOrLater) {
    StartMopDay(80);
    // One second in, the dirt is still gathering. The seven seconds after the skip outlast that,
    // so a late payment or returning dirt would show.
    RunFor(1);
    Controller().SkipQuest("reward");
    RunFor(7);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(Area().floorDirtTexture->CleanShare(), 1);
    EXPECT_FALSE(Area().changeCounter->Enabled());
    EXPECT_EQ(MoneyPaid(), 0);
    EXPECT_EQ(Persist().CurrentExperience(), 0);
}

TEST_F(MopTest, ASkipDoesNotReachTheQuestAfterIt) {
    // One of the two items hears of a skip first, and makes the other's quest the current one.
    const QuestReferences mop{.id = "mop", .count = 80}, steal{.id = "steal", .count = 3};
    // Both orders are tried because the order in which the items hear of the skip is fixed, while
    // the order of the quests is not.
    for (const Quests& day : {Quests{mop, steal}, Quests{steal, mop}}) {
        Persist().ClearQuestData();
        completions = 0;
        StartDay(day);
        Controller().SkipQuest("free");
        // One skip has to end exactly one quest. A second completion would mean that the new
        // current quest had taken the same skip.
        EXPECT_EQ(completions, 1);
        EXPECT_EQ(Current(), day[1].QuestData()->questType);
    }
}

TEST_F(MopTest, APercentageOutOfRangeIsHeldWithinIt) {
    // Percentages of 0 and -5 need a small wipe, and 250 counts as 100. The share of 1.02 runs the
    // strokes past the far edge so that nothing is left at the border.
    for (const auto& [percentage, enough] : {std::pair{0, 0.03f}, {-5, 0.03f}, {250, 1.02f}}) {
        Persist().ClearQuestData();
        completions = 0;
        StartMopDay(percentage);
        RunFor(5.2f);
        // Even a percentage of 0 must not complete on a floor that nobody has touched.
        EXPECT_EQ(completions, 0) << percentage;
        Wipe(enough);
        EXPECT_EQ(completions, 1) << percentage;
    }
}

TEST_F(MopTest, TheMachineFollowsTheStickAndStartsFromItsZoneEveryDay) {
    StartMopDay(100);
    TakeMachine();
    MopMachine& machine = *Player().mopMachine;
    const engine::Vector3 start = machine.GetTransform().Position();
    machine.forwardSpeed = 5;
    machine.deceleration = 10;

    // HoldStick can fail at first, so it is repeated until it takes hold.
    ASSERT_TRUE(RunUntil([&] { return HoldStick({0, -0.5f}); }));
    RunFor(1);
    // Half a stick gives half of the forward speed of 5. Pulling the stick down drives towards
    // positive z, as the next check shows.
    EXPECT_NEAR(machine.speed, 2.5f, 0.05f);
    EXPECT_THAT(machine.GetTransform().Forward(), support::IsAt(0, 0, 1, 0.05f));
    ASSERT_TRUE(HoldStick({0, -1}));
    RunFor(2);
    // Two seconds at a speed of 5 would cover 10 units; the player has to be stopped at the
    // floor's far edge.
    EXPECT_LT(Player().GetTransform().Position().z, kMopFloor.max.z + 0.3f);
    EXPECT_FLOAT_EQ(machine.source->volume, 0.2f);

    Persist().SetSoundsEnabled(false);
    ReleaseStick();
    RunFor(0.25f);
    // From 5, a deceleration of 10 over 0.25 seconds takes off 2.5.
    EXPECT_NEAR(machine.speed, 2.5f, 0.4f);
    // The machine is still rolling here, so the silence comes from the sound setting and not from
    // standing still.
    EXPECT_EQ(machine.source->volume, 0);

    // One skip for the mop and one for the laundry; only then does the night begin.
    Controller().SkipQuest("free");
    Controller().SkipQuest("free");
    ASSERT_TRUE(RunUntil([] { return Persist().IsNight(); }));
    DayCycleManager::Instance()->StartDayRoutine(true, false, 0);
    RunFor(1);
    TakeMachine();
    // The place was noted when the machine was first taken. After the drive it must be back there,
    // not where the last day left it.
    EXPECT_THAT(Player().GetTransform().Position(), support::IsNear(start, 0.1f));
}

}  // namespace
}  // namespace game
