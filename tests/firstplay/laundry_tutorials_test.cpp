/*
 * Plays the laundry's washing and ironing tutorials by moving clothes between storages in code and
 * checking which object the arrow points at after each move. Enter comes first in each test, since
 * it boots the level, starts the day with the given quests and walks into the laundry. The quest
 * decides which tutorial runs, and skipping a quest stands in for finishing it. Results are read
 * from the arrow, the flags, the saved progress and the tutorial analytics events.
 */
#include "content/scenes/day_cycle.h"
#include "firstplay/onboarding/onboarding.h"
#include "firstplay/onboarding/onboarding_arrows.h"
#include "firstplay/tutorials/level_laundry_on_boarding_handler.h"
#include "idle/buildings/converter.h"
#include "idle/economy/resource_item.h"
#include "idle/storages/input_storage.h"
#include "idle/storages/output_storage.h"
#include "platform/analytics/design_events.h"
#include "presentation/levels/player_spawn_point_controller.h"
#include "quests/core/quest_canvas.h"
#include "support/tutorial_test.h"

namespace game {
namespace {

/// The shipped laundry. The clothes are moved by the test, and the player stands aside.
class LaundryTutorialsTest : public support::TutorialTest {
protected:
    // The day must be started with its quests before the laundry is loaded, so that the room finds
    // them when its tutorial starts.
    void Enter(Quests quests) {
        BootFor([](content::Level& level) { content::AddDayCycle(level); });
        StartDay(std::move(quests));
        GoTo(SceneType::Laundry);
        // Off the exit, which would take him back as soon as it opens.
        PlayerSpawnPointController::WarpPlayer(engine::kZero);
    }

    static LevelLaundryOnBoardingHandler& Room() { return *engine::FindComponent<LevelLaundryOnBoardingHandler>(); }
    static Storage& Pile() { return *Room().dirtyStorage[0]; }
    static Converter& Washer() { return *Room().dirtyConverter[0]; }
    static Converter& Ironer() { return *Room().cleanConverter[0]; }

    // Moves clothes one at a time from the dirty pile; callers pass the washer's input capacity to
    // fill it completely.
    void FillWasher(int count) {
        for (int i = 0; i < count; ++i) Drop(Take(Pile()), *Washer().inputStorage);
    }
};

TEST_F(LaundryTutorialsTest, WashingLeadsAlongTheWholeChainAndEndsWithTheQuest) {
    Enter({{.id = "laundry", .count = 20}});
    // The first show comes with a delay: there is no arrow right after Enter, but one is up within
    // this second.
    RunFor(1);
    EXPECT_TRUE(IsShowing());
    // With free hands the arrow points at the pile, with a dirty piece in hand at the washer. The
    // last piece that fits puts it out until washed clothes come out.
    for (int i = 0; i < Washer().inputCapacity; ++i) {
        EXPECT_EQ(Arrow(), "Output");
        ResourceItem& dirty = Take(Pile());
        EXPECT_EQ(Arrow(), "WasherMark");
        Drop(dirty, *Washer().inputStorage);
    }
    EXPECT_EQ(Arrow(), "");

    ASSERT_TRUE(RunUntil([] { return Arrow() == "WasherMark"; }, 10));
    // The first washed piece is led to the counter and the second to the ironer, so one washer
    // load teaches both ways.
    ResourceItem& first = Take(*Washer().outputStorage);
    EXPECT_EQ(Arrow(), "WashCounter");
    Drop(first, *Room().cleanStorage[0]);
    EXPECT_EQ(Arrow(), "WasherMark");
    ResourceItem& second = Take(*Washer().outputStorage);
    EXPECT_EQ(Arrow(), "IronerMark");
    Drop(second, *Ironer().inputStorage);
    EXPECT_EQ(Arrow(), "");

    ASSERT_TRUE(RunUntil([] { return Arrow() == "IronerMark"; }, 10));
    ResourceItem& ironed = Take(*Ironer().outputStorage);
    EXPECT_EQ(Arrow(), "IronCounter");
    Drop(ironed, *Room().smokedStorages[0]);
    EXPECT_EQ(Arrow(), "");
    // Walking the whole chain is not enough; the save, the flag and the analytics event wait for
    // the quest to end.
    EXPECT_FALSE(Persist().IsLaundryOnBoardingDone());

    Controller().SkipQuest("rewarded");
    EXPECT_TRUE(Persist().IsLaundryOnBoardingDone() && Flag("laundry_tutorial_done"));
    EXPECT_EQ(Arrow(), "LaundryExit");
    EXPECT_THAT(TutorialEvents(), testing::ElementsAre("block_a:laundry:tutorial:free:complete"));
}

TEST_F(LaundryTutorialsTest, ASkipInTheFirstSecondCancelsTheFirstShow) {
    Enter({{.id = "laundry", .count = 20}, {.id = "mop", .count = 90}});
    ASSERT_EQ(Arrow(), "");
    Controller().SkipQuest("rewarded");
    // Two seconds outlast the delay of the first show, so a show that was not cancelled would have
    // replaced the exit arrow by now.
    RunFor(2);
    EXPECT_EQ(Arrow(), "LaundryExit");
}

TEST_F(LaundryTutorialsTest, LeavingInTheFirstSecondCancelsTheFirstShow) {
    Enter({{.id = "laundry", .count = 20}});
    ASSERT_EQ(Arrow(), "");
    GoTo(SceneType::Dig);
    RunFor(2);
    // The prison here has no arrows of its own: a late show would fault on them, or on the laundry's piles.
    EXPECT_EQ(TakeFaults(), 0);
}

TEST_F(LaundryTutorialsTest, IroningGoesFromWasherToIronToCounterWithoutTheWashingTutorial) {
    Enter({{.id = "laundry_iron", .count = 20}});
    // An ironing quest raises the washing flag at once, while the washing save checked at the end
    // stays false.
    EXPECT_TRUE(Flag("laundry_tutorial_done"));
    EXPECT_EQ(Arrow(), "Output");
    FillWasher(Washer().inputCapacity);
    EXPECT_EQ(Arrow(), "WasherMark");

    Drop(Take(*Washer().outputStorage), *Ironer().inputStorage);
    Take(*Washer().outputStorage);
    EXPECT_EQ(Arrow(), "IronerMark");
    ResourceItem& ironed = Take(*Ironer().outputStorage);
    EXPECT_EQ(Arrow(), "IronCounter");
    EXPECT_FALSE(Persist().IsLaundryIroningOnBoardingDone());

    // Unlike washing, this tutorial is completed by the first ironed piece on the counter, with
    // the quest still open, and it sends no tutorial event.
    Drop(ironed, *Room().smokedStorages[0]);
    EXPECT_EQ(Arrow(), "");
    EXPECT_TRUE(Persist().IsLaundryIroningOnBoardingDone() && Flag("ironing_tutorial_done"));
    EXPECT_FALSE(Persist().IsLaundryOnBoardingDone());
    EXPECT_THAT(TutorialEvents(), testing::IsEmpty());
}

TEST_F(LaundryTutorialsTest, TheQuestCardShowsTheExitOnlyWhenTheWorkIsElsewhere) {
    Enter({{.id = "laundry_iron", .count = 20}, {.id = "mop", .count = 90}});
    QuestCanvas::OnTutorialButtonClicked.Raise();
    EXPECT_FALSE(IsShowing());
    Controller().SkipQuest("rewarded");
    // After the skip only the mopping is left, which is not done here. The skip alone brings up no
    // arrow; the button does, because there is now an exit to point to.
    RunFor(1);
    ASSERT_FALSE(IsShowing());
    QuestCanvas::OnTutorialButtonClicked.Raise();
    EXPECT_TRUE(IsShowing());
}

}  // namespace
}  // namespace game
