/*
 * Tests the countdown that ends in the busted panel, by raising the events of the digger, the
 * player and the pipe by hand instead of digging. The fixture builds the mining canvas over a
 * running night clock and records the ticks. A count starts from low power or from the end of the
 * night, ticks down once a second, and can be prolonged by a reward. Across the tests the first
 * tick is one less than the whole seconds granted.
 */
#include "digging/level/mining_countdown_controller.h"

#include "content/art/ui_kit.h"
#include "content/screens/mining_screen.h"
#include "digging/level/prison_level_controller.h"
#include "digging/mining/mine_controller.h"
#include "engine/animation/animator.h"
#include "presentation/buttons/reward_ad_button.h"
#include "prison/player/crawling_handler.h"
#include "prison/player/player_brain.h"
#include "support/clock_test.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class MiningCountdownTest : public support::ClockTest {
protected:
    MiningCountdownTest() {
        LoadNight(100);
        Build("Canvas", [this](engine::SceneObject& root) {
            countdown = content::AddCountdown(content::kit::ScreenCanvas(root));
            content::AddCaughtAnimation(root, *countdown);
            // A ratio of 0.25 means that 25 of 100 power starts nothing and 24 does. A reward buys
            // half of the announced countdown.
            countdown->countdownData = {.powerRatio = 0.25f, .purchasedMultiplier = 0.5f};
            // The tests answer for the ads themselves.
            countdown->rewardAdButton->SetEnabled(false);
        });
        countdown->Init();
        MiningCountdownController::OnTimerTick.Add(&*countdown, [this](int seconds) { ticks.push_back(seconds); });
        PlayerBrain::OnMiningStatusChanged.Raise(true);
        MineController::OnPowerChanged.Raise(100, 100);
        RunFor(0.5f);
        // Empties the event log, so that a test sees only what it causes itself.
        TakeEvents();
    }

    void RunOutOfPower(float seconds) {
        // The length goes first, because the drop in power is what starts the count with it.
        MineController::onCountdownChanged.Raise(seconds);
        MineController::OnPowerChanged.Raise(24, 100);
        Step();
    }
    void GetBusted(float seconds) {
        RunOutOfPower(seconds);
        ASSERT_TRUE(RunUntil([] { return Holds("failed_panel"); }, seconds + 1));
        // Drops the ticks of the lost countdown, so those recorded afterwards belong to the bought
        // one.
        ticks.clear();
    }

    engine::Ref<MiningCountdownController> countdown;
    std::vector<int> ticks;
};

TEST_F(MiningCountdownTest, CountsFromBelowThePowerMarkToTheBustedPanel) {
    MineController::OnPowerChanged.Raise(25, 100);
    RunFor(1);
    EXPECT_FALSE(Holds("countdown"));

    // The fraction is dropped: 5.9 counts as 5 and the first tick is 4. The hurry text is still
    // hidden at 0.5 s and shows at 1.5 s.
    RunOutOfPower(5.9f);
    RunFor(0.5f);
    EXPECT_TRUE(Holds("countdown"));
    EXPECT_EQ(countdown->timerText->Text(), "4");
    EXPECT_FALSE(countdown->hurryText->ActiveSelf());
    RunFor(1);
    EXPECT_TRUE(countdown->hurryText->ActiveSelf());
    RunFor(3);
    EXPECT_FALSE(Holds("failed_panel"));

    RunFor(5);
    EXPECT_THAT(ticks, ElementsAre(4, 3, 2, 1, 0));
    EXPECT_TRUE(Holds("failed_panel"));
    EXPECT_FALSE(Holds("countdown"));
    EXPECT_TRUE(countdown->failedParent->ActiveInHierarchy());
    EXPECT_FALSE(countdown->hurryText->ActiveSelf());
    EXPECT_THAT(TakeEvents(), ElementsAre("block_a:busted:popup:other:show"));
}

TEST_F(MiningCountdownTest, LastsTenSecondsInTheTutorial) {
    Persist().SetIsDigOnBoardingDone(false);
    // The announced 30 s give way to the tutorial's 10, so the first tick is 9.
    RunOutOfPower(30);
    EXPECT_THAT(ticks, ElementsAre(9));
}

TEST_F(MiningCountdownTest, SellsTimeForAWatchedAdOnly) {
    // Half of 15 is 7.5, rounded to 8: the first tick is 7 and the night grows from 100 to 108. An
    // ad that was not completed changes nothing.
    GetBusted(15);
    TakeEvents();
    countdown->rewardAdButton->onAdComplete.Raise(false);
    EXPECT_TRUE(Holds("failed_panel"));
    EXPECT_THAT(TakeEvents(), IsEmpty());

    countdown->rewardAdButton->onAdComplete.Raise(true);
    EXPECT_THAT(TakeEvents(), ElementsAre("block_a:busted:popup:reward:complete"));
    EXPECT_THAT(ticks, ElementsAre(7)) << "7.5 s round to the even 8";
    EXPECT_EQ(Clock().CurrentNightCounter(), 108);
    RunFor(0.5f);
    EXPECT_FALSE(countdown->failedPanel->ActiveSelf());

    // Half of 13 is 6.5, which rounds down to 6 because halves go to the even number.
    GetBusted(13);
    countdown->OnCountdownAddRewardClick();
    EXPECT_THAT(ticks, ElementsAre(5)) << "6.5 s round to the even 6";
}

TEST_F(MiningCountdownTest, BuyingTimeAtTheNightsEndRunsOneCountdown) {
    GetBusted(10);
    // Two seconds of night are left when 5 s are bought. A second count started by the clock would
    // mix its own ticks into 3, 2, 1.
    Clock().SetDayTimer(2);
    countdown->OnCountdownAddClicked();
    ticks.clear();
    RunFor(3.5f);
    EXPECT_THAT(ticks, ElementsAre(3, 2, 1));
}

TEST_F(MiningCountdownTest, FollowsTheClockAtTheEndOfANight) {
    MineController::onCountdownChanged.Raise(10);
    Clock().SetDayTimer(10);
    // No power is lost here: the clock alone starts the count, with the player in the mine.
    SetFlag("in_mine", true);
    RunFor(1.5f);
    EXPECT_TRUE(Clock().nightCountdownStarted);
    EXPECT_THAT(ticks, ElementsAre(9, 8));

    // Halts the clock, and with it the count that follows it: no more ticks, and the text goes
    // away.
    Clock().ChangeTimerState(true);
    RunFor(2);
    EXPECT_THAT(ticks, ElementsAre(9, 8));
    EXPECT_FALSE(Holds("countdown"));
    EXPECT_FALSE(countdown->timerText->GetObject().ActiveSelf());
}

TEST_F(MiningCountdownTest, StopsAtTheEndOfThePipe) {
    RunOutOfPower(5);
    MineController::OnPowerChanged.Raise(100, 100);
    CrawlingHandler::OnPipelineCompleted.Raise();
    // Longer than the 5 s count, so the panel would have come up had the count gone on.
    RunFor(7);
    EXPECT_THAT(ticks, ElementsAre(4));
    EXPECT_FALSE(Holds("failed_panel"));
}

TEST_F(MiningCountdownTest, TheCaughtAnimationEndsInTheDarkAndCanPlayAgain) {
    // The second pass proves that the first left nothing behind that stops a replay.
    for (int pass = 0; pass < 2; ++pass) {
        countdown->OpenCaughtAnimator();
        RunFor(1);
        EXPECT_THAT(engine::ui::VisibleTexts(), testing::Contains("CAUGHT!"));
        ASSERT_TRUE(RunUntil([this] { return !countdown->caughtAnimator->Enabled(); }));
        EXPECT_THAT(engine::ui::VisibleTexts(), IsEmpty());
        // The panel outlasts its animation with no text on it, which keeps the screen dark until
        // mining ends.
        EXPECT_TRUE(countdown->caughtPanel->Enabled());

        PlayerBrain::OnMiningStatusChanged.Raise(false);
        Step(2);
        EXPECT_FALSE(countdown->caughtPanel->Enabled());
    }
}

}  // namespace
}  // namespace game
