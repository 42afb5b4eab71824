/*
 * Checks the daily bank first as plain rules, the reward list and the claim condition, and then as
 * the built screen over the main interface. The fixture sets the remote rewards, stores a day
 * count, builds the bank and opens its panel by raising the button's event. Claims are made by
 * tapping a card, after which the tests wait for the flying money before reading totals and card
 * states. The saved claim count links these checks, since it decides which card is ready and what
 * total is shown after a restart.
 */
#include <cmath>
#include <limits>

#include "content/screens/bank_screen.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_probe.h"
#include "minigames/daily_bank/daily_reward_container.h"
#include "minigames/daily_bank/daily_reward_controller.h"
#include "minigames/daily_bank/daily_reward_data.h"
#include "minigames/daily_bank/daily_reward_ui_handler.h"
#include "presentation/ui/toggleable_panel.h"
#include "shop/buttons/shop_buttons.h"
#include "support/hud_test.h"

namespace game {
namespace {

using engine::Ref;
using engine::SceneObject;
using testing::ElementsAre;
using testing::ElementsAreArray;

TEST(DailyRewardRules, FurtherDaysGrowByTheFactorUpToTheCap) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Case {
        std::vector<int> rewards;
        int further;
        float multiplier;
        std::vector<int> expected;
    };
    // Listed rewards pass through unchanged, even 2'000'000 above the 1'000'000 cap; only further
    // days are computed, each from the day before. So 300 × 1.5 gives 450 and 450 × 1.5 gives 675,
    // while 800'000 × 2 is held at the cap. Fractions are dropped: 115 × 1.15 = 132.25 makes 132.
    // Zero, negative and NaN factors give 0, and an empty list has no day to grow from and stays
    // empty.
    const Case cases[] = {
        {{100, 200, 300}, 2, 1.5f, {100, 200, 300, 450, 675}},
        {{800'000}, 3, 2, {800'000, 1'000'000, 1'000'000, 1'000'000}},
        // Past the cap the first further day is the cap, not the cap times the factor.
        {{2'000'000}, 2, 0.5f, {2'000'000, 1'000'000, 500'000}},
        // The factor as it reads: 1.15 is stored a little below, and a product of 114.99999 must still make 115.
        {{100}, 2, 1.15f, {100, 115, 132}},
        {{50}, 2, 0, {50, 0, 0}},
        {{50}, 2, -3, {50, 0, 0}},
        {{50}, 1, nan, {50, 0}},
        // A factor so large that the product leaves the range of int.
        {{50}, 1, 1e30f, {50, 1'000'000}},
        {{10}, 0, 2, {10}},
        {{}, 3, 2, {}},
    };
    for (const Case& c : cases) {
        DailyRewardData data;
        data.rewards = c.rewards;
        data.incrementalRewardCount = c.further;
        data.multiplier = c.multiplier;
        EXPECT_THAT(DailyRewardController::Rewards(data), ElementsAreArray(c.expected))
            << c.rewards.size() << " rewards, factor " << c.multiplier;
    }
}

TEST(DailyRewardRules, AClaimWaitsWhileFewerAreClaimedThanDaysPlayed) {
    struct Case {
        int claimed, rewards, days;
        bool ready;
    };
    // Ready means fewer claims than both the days played and the rewards there are. Two claims on
    // day 3 leave one open and three leave none, while five of five stay finished even on day 99.
    for (const Case& c : {Case{1, 5, 3, true}, Case{2, 5, 3, true}, Case{3, 5, 3, false}, Case{0, 5, 0, false},
                          Case{5, 5, 99, false}, Case{0, 0, 4, false}}) {
        EXPECT_EQ(DailyRewardController::IsReadyFor(c.claimed, c.rewards, c.days), c.ready)
            << c.claimed << " of " << c.rewards << " on day " << c.days;
    }
}

/// The shipped bank and its panel over the main interface.
class BankTest : public support::HudTest {
protected:
    // Three listed rewards and two further ones at factor 1.5 make the five days 100, 200, 300,
    // 450 and 675 that the tests count on.
    BankTest() {
        SetRemote(R"({"daily_reward_data": {"enabled": true, "rewards": [100, 200, 300],
                      "incremental_reward_count": 2, "multiplier": 1.5}})");
    }

    // The day count is stored before the bank is built, so the panel comes up with it. The last
    // 0.6 s let the panel open before a test taps a card. Calling this again replaces both
    // references, as the restart test needs.
    void Open(int days) {
        Persist().SetDayCountA(days);
        Build("Bank", [this](SceneObject& root) {
            content::bank::AddBank(root, content::kit::ScreenCanvas(root.AddChild("Canvas")));
            controller = root.GetComponent<DailyRewardController>();
        });
        panel = controller->dailyRewardUIHandler;
        Step(2);
        DailyRewardButton::OnDailyRewardClick.Raise();
        RunFor(0.6f);
    }

    void Claim(int day) { Tap(Card(day).button->GetObject()); }

    // Days count from 1 as on the cards, the containers from 0.
    DailyRewardContainer& Card(int day) const { return *panel->Containers().at(day - 1); }
    std::string BankTotal() const { return panel->valueText->Text(); }
    std::vector<std::string> Looks() const {
        std::vector<std::string> looks;
        for (const auto& card : panel->Containers()) looks.push_back(card->State());
        return looks;
    }
    // The blocker is looked up by name in the scene, and its mere existence counts as blocked.
    static bool Blocked() { return SceneObject::Find("ClaimBlocker") != nullptr; }

    Ref<DailyRewardController> controller;
    Ref<DailyRewardUIHandler> panel;
};

TEST_F(BankTest, CardsShowTheDaysPlayedAndClaimsCountUpTheTotal) {
    Open(3);
    ASSERT_EQ(panel->Containers().size(), 9u);  // Five days and four to come.
    // With three days played the first card is ready, and the other two are only available until
    // the one before them is claimed. Days not yet reached are locked, as are the four cards
    // beyond the five rewards.
    EXPECT_THAT(Looks(), ElementsAre("ready", "available", "available", "locked", "locked", "locked", "locked",
                                     "locked", "locked"));
    EXPECT_EQ(BankTotal(), "$0");
    EXPECT_EQ(Card(5).valueText->Text(), "675");

    // Kept to show that a claim raises the bank's own total and leaves this one as it was.
    const int money = EconomyTest::Total();
    Claim(1);
    // The claim is counted with the tap, before the money has landed.
    EXPECT_EQ(Persist().DailyRewardClaimCount(), 1);
    EXPECT_TRUE(Blocked());
    RunFor(0.5f);
    // No second tap reaches the card while the money flies.
    EXPECT_FALSE(engine::ui::TouchPointOf(Card(1).button->GetObject()));
    RunFor(3);
    EXPECT_FALSE(Blocked());
    EXPECT_EQ(BankTotal(), "$100");
    EXPECT_EQ(EconomyTest::Total(), money);
    EXPECT_THAT(Looks(), ElementsAre("completed", "ready", "available", "locked", "locked", "locked", "locked",
                                     "locked", "locked"));

    Claim(2);
    RunFor(4);
    Claim(3);
    RunFor(4);
    // 100 + 200 + 300. With three claims for three days nothing is ready any more, although
    // rewards remain.
    EXPECT_EQ(BankTotal(), "$600");
    EXPECT_FALSE(DailyRewardUIHandler::IsReady());
    EXPECT_THAT(Looks(), ElementsAre("completed", "completed", "completed", "locked", "locked", "locked", "locked",
                                     "locked", "locked"));
}

TEST_F(BankTest, ClosingTellsWhetherThisOpeningClaimed) {
    // Three closings: one without a claim, one after a claim and one after merely opening again.
    // The last false shows that the flag belongs to one opening and is not carried into the next.
    std::vector<bool> hides;
    DailyRewardUIHandler::OnPanelHide.Add([&](bool claimed) { hides.push_back(claimed); });
    Open(2);
    panel->exitButton->onClick.Raise();
    DailyRewardButton::OnDailyRewardClick.Raise();
    RunFor(0.6f);
    Claim(1);
    RunFor(4);
    panel->exitButton->onClick.Raise();
    DailyRewardButton::OnDailyRewardClick.Raise();
    RunFor(0.6f);
    panel->exitButton->onClick.Raise();
    EXPECT_THAT(hides, ElementsAre(false, true, false));
}

// A card worth nothing flies nothing, so no flight ever calls back: the claim must finish without one.
TEST_F(BankTest, ACardWorthNothingStillFinishesItsClaim) {
    // Replaces the fixture's rewards before the bank is built. One reward of 40 and two further
    // days at factor 0 give 40, 0 and 0.
    SetRemote(
        R"({"daily_reward_data": {"enabled": true, "rewards": [40], "incremental_reward_count": 2, "multiplier": 0}})");
    Open(3);
    Claim(1);
    RunFor(4);
    ASSERT_EQ(Card(2).Value(), 0);
    Claim(2);
    RunFor(1.5f);
    EXPECT_FALSE(Blocked());
    EXPECT_FALSE(panel->IsClaiming());
    EXPECT_EQ(Persist().DailyRewardClaimCount(), 2);
    EXPECT_EQ(Card(2).State(), "completed");
    // A claim worth 0 still moves the chain on, so the next card becomes ready while the total
    // stays at $40.
    EXPECT_EQ(Card(3).State(), "ready");
    EXPECT_EQ(BankTotal(), "$40");
}

TEST_F(BankTest, TheTotalComesBackFromTheSavedClaimsAfterARestart) {
    Open(3);
    Claim(1);
    // Quit a second after the claim: the record is written within a second of a change.
    RunFor(1.1f);
    // The controller and the player record are destroyed and a step is run before the folder is
    // reopened and a new PersistManager spawned. The claim count found afterwards can then only
    // have come from the saved data.
    engine::Destroy(controller->GetObject());
    engine::Destroy(Persist().GetObject());
    Step();
    GetDataFolder().Reopen();
    Spawn<PersistManager>();
    Open(3);
    EXPECT_EQ(Persist().DailyRewardClaimCount(), 1);
    // One saved claim stands for the first reward, so the total is worked out again as $100 and
    // the second day is the one to claim.
    EXPECT_EQ(BankTotal(), "$100");
    EXPECT_THAT(Looks(), testing::Contains("ready").Times(1));
    EXPECT_EQ(Card(2).State(), "ready");
}

TEST_F(BankTest, TheSectionOffLeavesTheBankEmpty) {
    // Takes the place of the fixture's remote data before the bank is built. Three days played
    // make no difference: no cards are made and nothing is ready.
    SetRemote(R"({"daily_reward_data": {"enabled": false}})");
    Open(3);
    EXPECT_TRUE(panel->Containers().empty());
    EXPECT_FALSE(DailyRewardUIHandler::IsReady());
}

}  // namespace
}  // namespace game
