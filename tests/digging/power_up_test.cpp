/*
 * Takes the mine's power-up offer through a whole dig site and checks when it appears, what a
 * watched ad buys and how a new day ends it. Tests that need their own figures write them into the
 * remote configuration and then reload, so that the popup is set up from them. The fixture cuts
 * the local ad's duration to 1, and the wait after a tapped ad relies on that.
 */
#include "content/economy/upgrades.h"
#include "digging/mining/player_boost_handler.h"
#include "digging/mining/power_up_popup.h"
#include "idle/upgrades/upgrade_controller.h"
#include "idle/upgrades/upgrade_listener.h"
#include "platform/ads/local_ad_mediation.h"
#include "presentation/buttons/reward_ad_button.h"
#include "prison/day_cycle/day_cycle_manager.h"
#include "support/dig_site_test.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::SizeIs;

class PowerUpTest : public support::DigSiteTest {
protected:
    PowerUpTest() { platform::LocalAdMediation::Instance().options.duration = 1; }

    static PowerUpPopup& Offer() { return The<PowerUpPopup>(); }
};

TEST_F(PowerUpTest, AnAdBuysABoostThatLastsUntilDaybreak) {
    Remote().powerUpDataCollection.powers = {};
    PowerUpData& speed = Remote().powerUpDataCollection.powers.emplace_back();
    speed.id = "speed";
    speed.enabled = true;
    speed.multiply = 1.5f;
    Reload();
    PlayerBoostHandler& boosts = *Player().playerBoostHandler;
    // The exact 1.5 expected further down shows that the ad's boost takes the place of this one:
    // multiplied together, the two would give 1.8.
    boosts.GetBoost(CharacterUpgradeType::MineSpeed, 1.2f);

    EnterMine();
    ASSERT_TRUE(PowerUpPopup::IsShowing());
    EXPECT_FALSE(IsShown("BoostPower"));
    const float timeLeft = DayCycleManager::Instance()->CurrentNightCounter();
    RunFor(2);
    EXPECT_EQ(DayCycleManager::Instance()->CurrentNightCounter(), timeLeft);

    // An ad that ends with false leaves the offer open, so a boost can still be tapped.
    Offer().powerPopupGroups.front()->rewardAdButton->onAdComplete.Raise(false);
    EXPECT_TRUE(PowerUpPopup::IsShowing());
    Tap(Named("BoostSpeed"));
    RunFor(3);
    EXPECT_FALSE(IsShown("SkipBoost"));
    EXPECT_EQ(boosts.mineSpeedMultiplier, 1.5f);
    EXPECT_THAT(EventsWith(":speed:"), ElementsAre(EndsWith("show"), EndsWith("complete")));
    Tap(Named("DigButton"));

    DayCycleManager::onDayChanged.Raise(true);
    EXPECT_EQ(boosts.mineSpeedMultiplier, 1);
}

TEST_F(PowerUpTest, IsOfferedOnceADayAndOnlyASkipCountsAsOne) {
    Offer().Show();
    RunFor(0.5f);
    Tap(Named("SkipBoost"));
    Offer().Show();
    EXPECT_FALSE(PowerUpPopup::IsShowing());
    Offer().ResetOnDayChanged(false);
    Offer().Show();
    EXPECT_FALSE(PowerUpPopup::IsShowing());

    // The last offer is still shrinking away.
    Offer().ResetOnDayChanged(true);
    Offer().Show();
    // Long enough for the old offer to finish shrinking, which must not switch off the one shown
    // in the meantime.
    RunFor(1);
    EXPECT_TRUE(IsShown("SkipBoost"));
    EXPECT_TRUE(Holds("power_up_offer"));

    Offer().Hide();
    EXPECT_FALSE(Holds("power_up_offer"));
    // Hide closes an offer too but logs no skip, so the one event comes from the tap.
    EXPECT_THAT(EventsWith(":skip"), SizeIs(1));
}

TEST_F(PowerUpTest, NothingIsOfferedForAMaxedUpgradeOrWithoutAMultiplier) {
    // A multiplier of 0 takes a boost out of the offer, which leaves the one for power.
    for (PowerUpData& power : Remote().powerUpDataCollection.powers) power.multiply = power.id == "power" ? 2 : 0;
    Reload();
    EXPECT_TRUE(Offer().IsAnyActive());

    UpgradeListener& power = *Offer().powerPopupGroups.back()->upgradeListener;
    UpgradeController& shop = *Build("Shop", [](auto& root) {
                                   content::upgrades::AddController(root, "player_power");
                               }).GetComponent<UpgradeController>();
    // The bound of 200 keeps the loop from running forever should the top level not be reached.
    for (int level = 0; level < 200 && !power.SaveData().isMax; ++level) shop.ForceUpgrade();
    Offer().Show();
    EXPECT_FALSE(PowerUpPopup::IsShowing());
}

}  // namespace
}  // namespace game
