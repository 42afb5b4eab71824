/*
 * Drives the ad mediation, attribution and social adapters against local in-process services and
 * checks what reaches each side: completions, analytics events, attribution calls and
 * configuration errors. A test first sets service options or remote values, then starts the SDK,
 * because both shape the start itself, and then advances the engine with steps or simulated
 * seconds. Completions collect in a results vector, while the recorded service calls show what the
 * adapters sent out. Tests that need web calls use the backend fixture instead of the ad fixture.
 */
#include "content/screens/placeholder_ads.h"
#include "engine/storage/settings_file.h"
#include "platform/ads/local_ad_mediation.h"
#include "platform/analytics/analytics_service.h"
#include "platform/marketing/attribution.h"
#include "platform/marketing/social_network.h"
#include "sdk_test.h"
#include "services_sdk/adapters/ad_mediation/ad_mediation_adapter.h"
#include "services_sdk/core/utilities/metadata_tracker.h"

namespace sdk_test {
namespace {

using namespace OrbiskSDK;
using namespace testing;
using OrbiskAdMediation::AdMediationAdapter;
using OrbiskAdMediation::AdUnitStatus;

class AdMediationTest : public SdkTest {
protected:
    void StartWith(const std::string& remoteValues) {
        SetRemoteValues(remoteValues);
        Start();
    }

    static AdMediationAdapter& Ads() { return *AdMediationAdapter::Instance(); }
    // The callback appends to results, so the vector holds outcomes in the order of completion,
    // not of request. It captures the fixture and must not outlive it.
    IAdMediationAdapter::Completion Record() {
        return [this](bool success) { results.push_back(success); };
    }

    /// The ad events since the last call, each with its status word if it has one.
    static std::vector<std::string> TakeEvents() {
        std::vector<std::string> events;
        // Exchanging the list for an empty one hands out each event once, so a later check sees
        // only what happened since the previous call.
        for (const auto& event : std::exchange(platform::LocalAnalyticsService::Instance().events, {})) {
            events.push_back(event.name);
            for (const auto& parameter : event.parameters) {
                // The status is glued to the name, as in "ad_rewarded_show:show". A status that is
                // not text would make std::get throw.
                if (parameter.name == "orb_ad_status") events.back() += ":" + std::get<std::string>(parameter.value);
            }
        }
        return events;
    }

    // Compares the whole argument list, so only a load whose sole argument is the unit is counted.
    int Loads(const std::string& unit) const { return std::ranges::count(service.calls.Of("Load"), std::vector{unit}); }

    platform::LocalAdMediation& service = platform::LocalAdMediation::Instance();
    platform::CallLog& attribution = platform::LocalAttribution::Instance().calls;
    std::vector<bool> results;
};

TEST_F(AdMediationTest, EveryStepOfARewardedAdIsReportedWithItsRevenue) {
    service.options.rewarded.revenue = 0.25;
    StartWith(
        R"({"ad_callback_logs_enabled": true, "ad_callback_log_flags": "show|show_fail|skip|success|impression"})");
    // Load is not among the flags set above, so its statuses are refused and leave this message.
    // The events of the start are then thrown away to let the next check begin with the show.
    EXPECT_EQ(Logged("Ad statuses Load are not allowed to be logged."), 2);
    TakeEvents();

    Ads().ShowRewardedAd(Record(), AdCategory::Booster, AdSource::InLevel, "speed");
    RunFor(3.2f);
    EXPECT_THAT(TakeEvents(), ElementsAre("ad_rewarded_show:show", "ad_impression", "ad_rewarded_impression:success",
                                          "ad_rewarded_close:success"));
    EXPECT_THAT(attribution.Of("TrackAdRevenue"),
                ElementsAre(IsSupersetOf({"0.25", "USD", "local-rewarded", "orb_ad_id", "orb_ad_item=speed",
                                          "orb_ad_category=booster", "orb_ad_source=in_level"})));
    // One impression at 0.25 has been paid so far, so the lifetime value equals that single
    // revenue.
    EXPECT_EQ(MetadataTracker::GetLtv(MetadataKind::Persistent), 0.25);

    Ads().ShowRewardedAd(Record());
    Step(2);
    // Skipping closes the ad with its own status and completes with false, the second entry in
    // results.
    TapObject("SkipButton");
    EXPECT_THAT(TakeEvents(), Contains("ad_rewarded_close:skip"));

    // The display now fails: the show is still reported, followed by the failure, with no
    // impression or close. The adapter must then have no ad on screen and another one ready.
    service.options.rewarded.displayError = "Broken";
    Step(2);
    Ads().ShowRewardedAd(Record());
    Step(3);
    EXPECT_THAT(TakeEvents(), ElementsAre("ad_rewarded_show:show", "ad_rewarded_show_fail:show_fail"));
    EXPECT_FALSE(Ads().IsAnyAdShowing());
    EXPECT_TRUE(Ads().IsRewardedAdReady());
    EXPECT_THAT(results, ElementsAre(true, false, false));
    // Three ads were requested, but only the first was watched to its end, so the skipped and the
    // broken one do not count.
    EXPECT_EQ(MetadataTracker::GetRewardedWatchedCount(MetadataKind::Persistent), 1);
    EXPECT_EQ(Logged("local-mediation-key"), 0);
}

TEST_F(AdMediationTest, ACompletionMayShowTheNextAd) {
    Start();
    // The second ad is requested from inside the first one's completion. The outer callback
    // records nothing, so the single true below belongs to the rewarded ad; 6.5 seconds cover
    // both.
    Ads().ShowInterstitialAd([this](bool) { Ads().ShowRewardedAd(Record()); });
    RunFor(6.5f);
    EXPECT_THAT(results, ElementsAre(true));
}

TEST_F(AdMediationTest, FailedLoadsAreRetriedEverMoreSlowlyUntilOneSucceeds) {
    service.options.rewarded.loadError = "NoFill";
    Start();
    // The wait doubles from 2 to 64 seconds and stays there. The limit of 70 seconds lies above
    // the longest wait, and the count is taken first so that RunUntil stops at the very next load.
    for (const int delay : {2, 4, 8, 16, 32, 64, 64}) {
        const int loads = Loads("local-rewarded");
        const double since = engine::Time::Now();
        ASSERT_TRUE(RunUntil([&] { return Loads("local-rewarded") > loads; }, 70));
        EXPECT_NEAR(engine::Time::Now() - since, delay, 0.2);
    }

    // One load is allowed to succeed before errors return. The first load and seven retries make
    // eight, the failed show brings the ninth, and a retry within 2.5 seconds the tenth. With the
    // delay still at 64 seconds the count would stop at nine.
    service.options.rewarded.loadError.clear();
    Step(2);
    service.options.rewarded.loadError = service.options.rewarded.displayError = "NoFill";
    Ads().ShowRewardedAd({});
    RunFor(2.5f);
    EXPECT_EQ(Loads("local-rewarded"), 10);
}

TEST_F(AdMediationTest, AdLogicPutsInterstitialsInPlaceOfRewardedAds) {
    service.options.rewarded.revenue = 2;
    service.options.interstitial.revenue = 1;
    // With a minimum of one, the first request is answered by an interstitial, which itself
    // fulfils the minimum. From the second request on, revenue decides: 2 against 1 keeps the
    // rewarded ad, 1 against 1 gives way to the interstitial.
    StartWith(R"({"ad_logic_enabled": true, "ad_logic_min_inter_for_rewarded": 1})");
    Ads().ShowRewardedAd(Record());  // Below the minimum count.
    RunFor(3.2f);
    service.options.rewarded.revenue = 1;
    Ads().ShowRewardedAd(Record());  // The loaded one still pays better.
    RunFor(3.2f);
    Ads().ShowRewardedAd(Record());  // Both pay the same.
    RunFor(3.2f);
    const std::vector<std::string> interstitial{"local-interstitial"}, rewarded{"local-rewarded"};
    EXPECT_THAT(service.calls.Of("Show"), ElementsAre(interstitial, rewarded, interstitial));
    EXPECT_THAT(results, AllOf(SizeIs(3), Each(true)));
    EXPECT_THAT(TakeEvents(),
                AllOf(Contains("ad_min_inter_for_rewarded").Times(1), Contains("ad_revenue_comparison").Times(1)));
    EXPECT_THROW(Ads().ValidateAdLogic(AdLogic{8}), std::out_of_range);
}

TEST_F(AdMediationTest, ItsOwnTimerShowsInterstitialsUnlessPaused) {
    StartWith(R"({"inter_time_based": true, "inter_freq": 12})");
    // The 20 paused seconds exceed the frequency of 12 but must not count. After resuming, 11
    // seconds are too few and 13 are enough.
    Ads().PauseInterstitialTimer();
    RunFor(20);
    Ads().ResumeInterstitialTimer();
    RunFor(11);
    EXPECT_FALSE(Ads().IsInterstitialShowing());
    RunFor(2);
    EXPECT_TRUE(Ads().IsInterstitialShowing());
}

TEST_F(AdMediationTest, AdsOffLeavesOnlyRewardedAds) {
    // Loaded but not started, the adapter throws on a show request instead of ignoring it.
    Load();
    EXPECT_THROW(Ads().ShowRewardedAd({}), std::runtime_error);
    EXPECT_THROW(Ads().ShowBannerAd(), std::runtime_error);
    StartWith(R"({"ads_off": true})");
    Ads().ShowBannerAd();
    EXPECT_EQ(Ads().BannerStatus(), AdUnitStatus::Destroyed);
    // With ads off the interstitial still calls its completion, with false, so a waiting caller is
    // not left hanging.
    Ads().ShowInterstitialAd(Record());
    Ads().ShowRewardedAd(Record());
    RunFor(3.2f);
    EXPECT_THAT(results, ElementsAre(false, true));
}

TEST_F(AdMediationTest, TheBannerPaysOnceAndIsDeafAfterItsDestruction) {
    Start();
    EXPECT_THAT(engine::ui::VisibleTexts(), Not(Contains(content::kHouseAdTitle)));
    // Hiding and showing again reuses the loaded banner, hence one load after two rounds.
    for (int round = 0; round < 2; ++round) {
        Ads().HideBannerAd();
        Ads().ShowBannerAd();
        Step(3);
    }
    EXPECT_EQ(Ads().BannerStatus(), AdUnitStatus::Showing);
    EXPECT_EQ(Loads("local-banner"), 1);

    Ads().DestroyBannerAd();
    // A load request after the destruction changes nothing; it takes a new show to bring a banner
    // back. The three shows of this test yield one revenue call in all.
    Ads().LoadBannerAd();
    EXPECT_EQ(Ads().BannerStatus(), AdUnitStatus::Destroyed);
    Ads().ShowBannerAd();
    Step(3);
    EXPECT_THAT(engine::ui::VisibleTexts(), Contains(content::kHouseAdTitle).Times(1));
    EXPECT_THAT(attribution.Of("TrackAdRevenue"), ElementsAre(Contains("orb_ad_item")));
}

TEST_F(AdMediationTest, ConsentReachesAttributionBeforeItsFirstSessionAndPurchasesNeedAToken) {
    Start();
    // The full order is pinned: sharing options go out after the start but before the
    // first-session delay ends, and the session comes last.
    EXPECT_THAT(attribution.Names(),
                ElementsAre("AddGlobalCallbackParameter", "AddGlobalCallbackParameter", "SetExternalDeviceIdInDelay",
                            "Start", "TrackPartnerSharing", "EndFirstSessionDelay", "FirstSession"));
    EXPECT_THAT(
        attribution.Of("TrackPartnerSharing"),
        ElementsAre(ElementsAre("", EndsWith("eea=0"), EndsWith("ad_personalization=1"), EndsWith("ad_user_data=1"))));

    TokenCollection::SetAttributionTokens(TokenTable{{"gems", {"", "abc"}}});
    EXPECT_ANY_THROW(Orbisk::AttributionAdapter()->TrackPurchaseEvent("gold", "t1", 1, "EUR"));
    Orbisk::AttributionAdapter()->TrackPurchaseEvent("gems", "t2", 1.5, "EUR", {{"level", 3}, {"shop", "main"}});
    // A text parameter arrives as "shop=main", while the number 3 leaves just its key, "level".
    // The product without a token throws before anything is sent.
    EXPECT_THAT(attribution.Of("TrackEvent"),
                ElementsAre(ElementsAre("abc", "1.5", "EUR", "t2", "t2", "t2", "level", "shop=main")));
}

TEST_F(BackendTest, AChangeOfAttributionReachesTheBackendWithTheDeviceId) {
    StartOnline();
    Step(5);
    Settle();
    // The start may send updates of its own, so they are left to settle and counted before the
    // attribution changes.
    const size_t updates = backend.Calls("/user/update").size();
    platform::AttributionData source;
    source.campaign = "spring";
    platform::LocalAttribution::Instance().ChangeAttribution(source);
    ASSERT_TRUE(Await([&] { return backend.Calls("/user/update").size() > updates; }));
    EXPECT_THAT(backend.Calls("/user/update").back().body, HasSubstr("spring"));
    EXPECT_THAT(Core().ua->adId, Not(IsEmpty()));
}

TEST_F(SdkTest, TheSocialNetworkTracksOnlyAfterItsStart) {
    const platform::CallLog& calls = platform::LocalSocialNetwork::Instance().calls;
    Load();
    Orbisk::SocialAdapter()->AllowDataTracking();
    Start();
    EXPECT_THAT(calls.Of("SetAdvertiserTrackingEnabled"), ElementsAre(ElementsAre("false"), ElementsAre("true")));
    EXPECT_EQ(calls.Count("ActivateApp"), 1);
}

TEST_F(SdkTest, MissingKeysStopTheirAdaptersButNotTheStart) {
    // Each adapter takes a missing key differently: mediation is absent, attribution finishes
    // without being initialized, and the social one exists but does not finish.
    for (const char* key : {"ad_mediation_sdk_key", "attribution_app_token", "social_client_token"}) {
        engine::SettingsFile::Set(key, std::string());
    }
    Start();
    EXPECT_FALSE(Orbisk::AdMediationAdapter());
    EXPECT_TRUE(Orbisk::AttributionAdapter()->IsFinishedInitialization());
    EXPECT_FALSE(Orbisk::AttributionAdapter()->IsInitialized());
    EXPECT_FALSE(Orbisk::SocialAdapter()->IsFinishedInitialization());
}

}  // namespace
}  // namespace sdk_test
