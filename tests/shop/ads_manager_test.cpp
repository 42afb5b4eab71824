/*
 * Drives the ads manager through the real SDK against a local mediation whose loading, display and
 * start can be made slow or faulty. The fixture's remote values and the mediation options are set
 * first, then Boot brings everything up. After that, tests ask for ads directly or let the
 * interstitial timer and level changes do it. A running ad shows as a time scale of zero, and its
 * outcome arrives in results through Record.
 */
#include "shop/ads/ads_manager.h"
#include "content/screens/placeholder_ads.h"

#include "content/flags.h"
#include "content/shop/ads.h"
#include "foundation/saving/persist_manager.h"
#include "foundation/timers/timer_element.h"
#include "idle/upgrades/cost_manager.h"
#include "platform/ads/local_ad_mediation.h"
#include "services_sdk/core/orbisk_settings.h"
#include "support/boot_test.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Returned by reference, so a test changes the live options. The tests do this before Boot, as
// they are used while the adapter starts and loads.
platform::LocalAdMediation::Options& Mediation() { return platform::LocalAdMediation::Instance().options; }

/// The real SDK and placeholder ads, with nothing resident but the ads manager.
class AdsManagerTest : public support::BootTest {
protected:
    AdsManagerTest() {
        UseBareScenes();
        SetResident([](engine::Scene& scene) { content::BuildAds(content::AddLastingRoot(scene, "Ads")); });
        interstitials.enabled = true;
        interstitials.duration = 20;
        interstitials.adWatchAddTimer = 5;
        // Captures the fixture and not the values, so a test can still change interstitials or
        // hasBanner until Boot applies them.
        tuneRemote = [this](PrisonRemoteConfig& remote) {
            remote.interstitialData = interstitials;
            remote.bannerData.enabled = hasBanner;
        };
    }

    static AdsManager& Ads() { return *AdsManager::Instance(); }
    static TimerElement& Timer() { return *Ads().interstitialTimer; }
    static PersistManager& Persist() { return *PersistManager::Instance(); }
    static bool IsPaused() { return engine::Time::Scale() == 0; }

    // Adds one entry per completion, so results shows the order of the outcomes and would reveal
    // one reported twice.
    AdsManager::Completion Record() {
        return [this](bool success) { results.push_back(success); };
    }
    // The frames before the tap let the button appear, and those after it let the ad close and the
    // game resume.
    void Skip() {
        Step(3);
        Tap(*engine::SceneObject::Find("SkipButton"));
        Step(3);
    }

    InterstitialData interstitials;
    bool hasBanner = false;
    std::vector<bool> results;
};

TEST_F(AdsManagerTest, ARewardedAdPausesTheGameAndPaysOnceWhenWatchedAndNotWhenSkipped) {
    Boot();
    RunFor(8);
    int priceRefreshes = 0;
    CostManager::OnCurrencyUpdated.Add([&] { ++priceRefreshes; });
    const float countdown = Timer().Countdown();

    Ads().ShowRewardedAd(Record());
    // The ad lasts about 3 seconds: after 2.9 it still holds the game, and after 3.2 it has paid
    // and let go.
    RunFor(2.9f);
    EXPECT_TRUE(IsPaused());
    EXPECT_THAT(results, IsEmpty());
    RunFor(0.3f);
    EXPECT_FALSE(IsPaused());
    // A watched ad puts the interstitial off by the 5 seconds of adWatchAddTimer. The countdown
    // stood still during the ad, so the tolerance covers just the moment after it.
    EXPECT_NEAR(Timer().Countdown(), countdown + 5, 0.3f);
    EXPECT_EQ(priceRefreshes, 1);

    Ads().ShowRewardedAd(Record());
    Skip();
    EXPECT_FALSE(IsPaused());
    // Longer than the whole ad, so a reward that still came after the skip would show up as a
    // third entry.
    RunFor(4);
    EXPECT_THAT(results, ElementsAre(true, false));
    EXPECT_EQ(Persist().RewardAdWatchCount(), 1);
    // The count is also published as a game state that content can react to; this listener is
    // active only at exactly 1.
    const auto& watchedOne = Build("Probe", [](engine::SceneObject& probe) {
        content::flags::AddListener(probe, {content::flags::EqualTo("rewarded_ads_watched", 1)});
    });
    EXPECT_TRUE(watchedOne.GetComponent<GameStateListener>()->IsStateActive());
}

TEST_F(AdsManagerTest, ARequestDuringAnAdIsRefusedWithoutResumingTheGameOrLosingTheReward) {
    Boot();
    Ads().ShowRewardedAd(Record());
    Ads().ShowInterstitialAd("slap", Record());
    RunFor(1);
    // The refused interstitial reports at once, while the rewarded ad, asked for earlier, is still
    // running.
    EXPECT_THAT(results, ElementsAre(false));
    EXPECT_TRUE(IsPaused());
    RunFor(3);
    EXPECT_THAT(results, ElementsAre(false, true));
    EXPECT_FALSE(IsPaused());
}

class NoAdTest : public AdsManagerTest, public testing::WithParamInterface<void (*)()> {};

TEST_P(NoAdTest, RequestsFailAndTheGameGoesOn) {
    // Applies the cause before Boot, so that the adapter already meets it while starting.
    GetParam()();
    hasBanner = true;
    Boot();
    Ads().ShowRewardedAd(Record());
    Step(5);
    Ads().ShowInterstitialAd("slap", Record());
    Step(5);
    EXPECT_THAT(results, ElementsAre(false, false));
    EXPECT_FALSE(IsPaused());
    EXPECT_EQ(Persist().RewardAdWatchCount(), 0);
    // The two counters differ here: the interstitial one has gone up although its request reported
    // false, while the rewarded one has not.
    EXPECT_EQ(Persist().InterstitialAdWatchCount(), 1);
}

void NoAdapter() { OrbiskSDK::OrbiskSettings::Instance()->SetAdMediationSdkKey(""); }
void NoStart() { Mediation().startFails = true; }
// Here no ad ever becomes available. In NoDisplay one does load and the failure comes later, when
// it is to be shown.
void NoFill() { Mediation().rewarded.loadError = Mediation().interstitial.loadError = "NoFill"; }
void NoDisplay() { Mediation().rewarded.displayError = Mediation().interstitial.displayError = "Broken"; }

std::string CauseName(const testing::TestParamInfo<void (*)()>& info) {
    // Picked by index, so the names must stay in the same order as the values in the suite below.
    return std::array{"NoAdapter", "NoStart", "NoFill", "NoDisplay"}[info.index];
}
INSTANTIATE_TEST_SUITE_P(Causes, NoAdTest, testing::Values(NoAdapter, NoStart, NoFill, NoDisplay), CauseName);

TEST_F(AdsManagerTest, InTimerModeTheCountdownFollowsItsConditionsAndRetriesUntilAnAdIsLoaded) {
    interstitials.timerBased = true;
    // The countdown runs only while level_gym is false, so it stands still in the gym and goes on
    // in the next level.
    interstitials.stateData.data = {{GameStateActivityType::AllStatesActive, {{"level_gym", false}}}};
    // Longer than the countdown of 20 seconds, so that it ends before an ad has been loaded.
    Mediation().loadDelay = 30;
    Boot();
    GoTo(SceneType::Gym);
    const float countdown = Timer().Countdown();
    RunFor(2);
    EXPECT_EQ(Timer().Countdown(), countdown);

    GoTo(SceneType::Dig);
    RunFor(countdown + 1);
    // With no ad ready the timer has begun a shorter round of 10 seconds, after which it tries
    // again.
    EXPECT_EQ(Timer().TotalValue(), 10);
    ASSERT_TRUE(RunUntil(IsPaused, 10));
    EXPECT_EQ(Ads().InterstitialCallId(), "timer");
    Skip();
    EXPECT_FALSE(IsPaused());
    // A skipped interstitial also starts the full countdown afresh.
    EXPECT_NEAR(Timer().Countdown(), 20, 0.2f);
}

TEST_F(AdsManagerTest, InTriggerModeADueAdWaitsForALevelChangeThatDoesNotTouchTheQuest) {
    Boot();
    int watched = 0;
    AdsManager::OnInterstitialWatched.Add([&] { ++watched; });
    GoTo(SceneType::Gym);
    // Longer than the countdown of 20, so an ad is due from here on and waits for a level change.
    RunFor(25);
    // Neither entering nor leaving the quest may show the ad. Only the move from Dig to Laundry
    // has no quest at either end.
    GoTo(SceneType::Quest);
    GoTo(SceneType::Dig);
    EXPECT_EQ(Ads().InterstitialCallId(), "");

    GoTo(SceneType::Laundry);
    EXPECT_TRUE(IsPaused());
    EXPECT_EQ(Ads().InterstitialCallId(), "on_single_scene_load_started");
    RunFor(4);
    EXPECT_FALSE(IsPaused());
    // The level still finishes loading although the ad stopped game time in the middle of the
    // change.
    EXPECT_TRUE(SceneLoader::IsLevelLoaded());
    EXPECT_EQ(watched, 1);
    EXPECT_GT(Timer().Countdown(), 18);
}

TEST_F(AdsManagerTest, AnyOtherAdTakesThePlaceOfAWaitingOneAndTheCountdownGoesOn) {
    Boot();
    // From here requests succeed at once with no ad on screen, which is why the countdown can be
    // checked right after each call.
    Ads().SetAdWatchDisabled();
    RunFor(25);
    Ads().ShowInterstitialAd("slap", Record());
    EXPECT_EQ(Timer().Countdown(), 20);
    RunFor(25);
    Ads().ShowRewardedAd(Record());
    // The countdown had run out, so the 5 seconds for a watched ad are all that is left on it.
    EXPECT_EQ(Timer().Countdown(), 5);
    EXPECT_THAT(results, ElementsAre(true, true));

    // This change would show an ad that was still waiting. The count stays at 1, from the direct
    // request, so none was.
    GoTo(SceneType::Gym);
    EXPECT_EQ(Persist().InterstitialAdWatchCount(), 1);
    EXPECT_FALSE(IsPaused());
}

TEST_F(AdsManagerTest, AsShippedTheCountdownStandsDuringTheFirstTutorialAndDuringADig) {
    // Removes the fixture's values, so the remote settings apply as they are shipped.
    tuneRemote = {};
    Boot();
    EXPECT_TRUE(Timer().IsPaused());
    engine::SceneObject& flags = engine::SceneObject::Create("Flags");
    content::flags::AddInvoker(flags, "dig_tutorial_done").SetActiveState(true);
    // The timer follows the flags in the next frame. It runs once the dig tutorial is done and
    // stops again in the mine.
    Step();
    EXPECT_FALSE(Timer().IsPaused());
    content::flags::AddInvoker(flags, "in_mine").SetActiveState(true);
    Step();
    EXPECT_TRUE(Timer().IsPaused());
}

TEST_F(AdsManagerTest, SwitchedOffThereAreNoInterstitialsAndNoBanner) {
    interstitials.enabled = false;
    // The timer mode would show an ad within the 30 seconds, so the absence of one is due to the
    // switch alone.
    interstitials.timerBased = true;
    Boot();
    RunFor(30);
    EXPECT_EQ(Persist().InterstitialAdWatchCount(), 0);
    EXPECT_FALSE(AdsManager::IsBannerActive());
    EXPECT_THAT(engine::ui::VisibleTexts(), testing::Not(testing::Contains(content::kHouseAdTitle)));
}

TEST_F(AdsManagerTest, TheBannerWaitsForTheAdapterAndOutlastsLevels) {
    hasBanner = true;
    Mediation().startDelay = 6;
    int changes = 0;
    // Added before Boot so that no change is missed. The single change counted at the end shows
    // that the banner was not taken down and put up again with the level.
    AdsManager::OnBannerStateChanged.Add([&] { ++changes; });
    Boot();
    EXPECT_FALSE(AdsManager::IsBannerActive());
    ASSERT_TRUE(RunUntil(AdsManager::IsBannerActive));
    GoTo(SceneType::Gym);
    EXPECT_THAT(engine::ui::VisibleTexts(), testing::Contains(content::kHouseAdTitle));
    EXPECT_EQ(changes, 1);
}

}  // namespace
}  // namespace game
