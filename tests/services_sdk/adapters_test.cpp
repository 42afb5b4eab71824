/*
 * Checks how adapters are ordered and started, how remote values become typed configuration, and
 * how events are converted before they reach the analytics service. Fake attribution and social
 * adapters write to a shared journal, so a test can compare the order of calls across both. Remote
 * values and service options must be set before the start, since they are fetched and applied
 * during it. When the fetch or the parsing fails, the game is expected to come up on its built-in
 * defaults.
 */
#include "platform/analytics/analytics_service.h"
#include "platform/analytics/remote_values.h"
#include "platform/native_plugin/local_plugin.h"
#include "sdk_test.h"
#include "services_sdk/adapters/adapter_loader.h"
#include "services_sdk/adapters/base_adapter.h"
#include "services_sdk/adapters/game_server/game_server_adapter.h"
#include "services_sdk/core/utilities/orbisk_callbacks.h"
#include "services_sdk/data/ad.h"
#include "services_sdk/data/iap_product.h"
#include "services_sdk/modules/analytics.h"
#include "services_sdk/modules/remote_debugger.h"

namespace sdk_test {
namespace {

using namespace OrbiskSDK;
using platform::AnalyticsParameter;
using platform::LocalAnalyticsService;
using platform::LocalRemoteValues;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

// Both fakes append here. The vector lives as long as the process, so the check for an empty
// journal relies on no adapter having written to it earlier.
std::vector<std::string> journal;

// Completes inside Initialize itself, without waiting for a frame, so the next adapter's turn
// depends only on the loader.
class FakeAttribution : public BaseAdapter<FakeAttribution>, public IAttributionAdapter {
public:
    int Order() const override { return 3; }
    void Initialize(InitializedCallback onInitialized, ProgressCallback onProgressChanged) override {
        BaseAdapter::Initialize(onInitialized, onProgressChanged);
        journal.push_back("attribution");
        InvokeOnInitialized(true);
    }
    void SetThirdPartySharingOptions() override {}
    void TrackEvent(const std::string& eventToken) override { journal.push_back(eventToken); }
    void TrackAdRevenue(const IAdImpression&) override { journal.push_back("revenue"); }
    void TrackPurchaseEvent(const std::string& productId, const std::string&, double, const std::string&,
                            const ValueMap&) override {
        // Throws when the product has no token of its own and writes nothing to the journal. The
        // purchase test uses this to force the fallback to the general token.
        Utils::ThrowIfEmptyOrNull(TokenCollection::GetAttributionToken(productId));
    }
    void EndFirstSessionDelay() override { journal.push_back("delay ended"); }
};

// Reports a failure and then removes its own object, so that Orbisk::SocialAdapter() tests false
// afterwards. Its order of 4 places it behind attribution.
class FailingSocial : public BaseAdapter<FailingSocial>, public ISocialAdapter {
public:
    int Order() const override { return 4; }
    void Initialize(InitializedCallback onInitialized, ProgressCallback onProgressChanged) override {
        BaseAdapter::Initialize(onInitialized, onProgressChanged);
        journal.push_back("social");
        InvokeOnInitialized(false, "no key");
        // The failure is reported first, while the adapter still exists; destroying the object
        // comes last.
        engine::Destroy(GetObject());
    }
    void AllowDataTracking() override { journal.push_back("tracking"); }
};

struct TestAd : Ad {};

struct TestImpression : IAdImpression {
    int64_t Id() const override { return 1; }
    AdType Type() const override { return AdType::Banner; }
    std::string ToString() const override { return "impression"; }
};

class AdaptersTest : public SdkTest {
protected:
    AdaptersTest() {
        // Registered first, so that they are the ones in use, and against their order.
        AdapterLoader::Install<ISocialAdapter, FailingSocial>("Social");
        // Social, with order 4, is installed before attribution, with order 3, so the journal can
        // show attribution first only if the loader sorts by Order().
        AdapterLoader::Install<IAttributionAdapter, FakeAttribution>("Attribution");
    }

    static std::shared_ptr<RemoteConfigData> Configs() {
        return Orbisk::AnalyticsAdapter()->GetRemoteConfigs<RemoteConfigData>();
    }

    LocalAnalyticsService& service = LocalAnalyticsService::Instance();
};

TEST_F(AdaptersTest, TheyStartInOrderAfterTheRemoteValuesAndAFailureStopsNothing) {
    // The remote values take one second. At 0.9 seconds the SDK already calls itself ready while
    // no adapter has begun; at 1.4 both have run.
    LocalRemoteValues::Instance().options.delay = 1;
    Launch();
    RunFor(0.9f);
    EXPECT_TRUE(Orbisk::IsReady());
    EXPECT_THAT(journal, IsEmpty());
    RunFor(0.5f);
    // The first-session delay ends between the two adapters, so it does not wait for the later
    // one.
    EXPECT_THAT(journal, ElementsAre("attribution", "delay ended", "social"));
    EXPECT_EQ(Logged("Failed to initialize adapter: FailingSocial reason: no key"), 1);
    EXPECT_EQ(Logged("One or more adapters failed to initialize."), 1);
    // The failure costs one message of its own and one summary, yet the initialized callback still
    // runs exactly once.
    EXPECT_EQ(initialized, 1);
    EXPECT_FALSE(Orbisk::SocialAdapter());
    EXPECT_FALSE(Orbisk::GameServerAdapter());

    // A repeated Initialize must neither call its callback, which would fail the test, nor fetch a
    // second time.
    Orbisk::AnalyticsAdapter()->Initialize([](bool, const std::string&) { FAIL(); }, {});
    RunFor(2);
    EXPECT_EQ(Logged("AnalyticsAdapter is already initialized before"), 1);
    EXPECT_EQ(LocalRemoteValues::Instance().calls.Count("Fetch"), 1);
}

TEST_F(SdkTest, WithoutAdaptersOrAssetsTheModulesStillStart) {
    // Initialize is called directly here, so the test hooks up its own counter for the callback.
    OrbiskCallbacks::OnSDKInitialized.Add([this] { ++initialized; });
    Orbisk::Initialize();
    Step(10);
    EXPECT_EQ(initialized, 1);
    EXPECT_EQ(Logged("There are no orbisk adapters installed."), 1);
    EXPECT_TRUE(Analytics::Instance()->StarterConfig().IsEnabled);
}

TEST_F(AdaptersTest, RemoteTextsBecomeTheTypedConfiguration) {
    platform::LocalPlugin::Instance().options.advertisingId = "device-1";
    // The input mixes good and bad values on purpose. The text "true" must be read as a flag,
    // 9007199254740993 is 2^53 + 1 and would lose its last digit in a double, and the broken
    // game_server text may cost only that one setting.
    SetRemoteValues(
        R"({"ads_off": "true", "app_rating_duration": 9007199254740993, "ad_mediation_on_main_thread": false,
        "attribution_event_tokens": {"global_purchase": {"android": "tok"}}, "game_server": "{broken", "unknown": 1,
        "premium_users": {"dev": "device-1"}})");
    Start();
    EXPECT_TRUE(Configs()->IsAdsOff);
    EXPECT_EQ(Configs()->AppRatingDuration, 9007199254740993);
    EXPECT_EQ(Configs()->IsAdMediationOnMainThread, false);
    // This value was not sent, so the built-in 80 remains, the same number handed to the service
    // as the default text "80".
    EXPECT_EQ(Configs()->InterstitialFrequency, 80);
    EXPECT_FALSE(Configs()->GameServerConfig);
    EXPECT_EQ(TokenCollection::GetAttributionToken("global_purchase"), "tok");
    EXPECT_TRUE(RemoteDebugger::Instance().IsPremiumUser());

    const auto& defaults = LocalRemoteValues::Instance().Defaults();
    EXPECT_EQ(defaults.at("inter_freq"), "80");
    // The number of defaults is fixed here, so adding or removing one means changing this count.
    EXPECT_THAT(defaults, SizeIs(18));
    EXPECT_EQ(service.user.id, Orbisk::OrbiskId());
    EXPECT_EQ(service.user.properties["environment"], "production");
    EXPECT_THAT(service.user.consent, testing::AllOf(SizeIs(4), testing::Each(testing::Pair(testing::_, true))));
    EXPECT_THAT(Orbisk::DevicePushToken(), testing::HasSubstr(":"));
    // The push token must not show up in the log.
    EXPECT_EQ(Logged(Orbisk::DevicePushToken()), 0);
}

TEST_F(AdaptersTest, ABadListOfPremiumUsersCostsOnlyItself) {
    SetRemoteValues(
        R"({"premium_users": "nobody", "inter_freq": 5, "game_server": {"enabled": true, "server_key": "x"}})");
    Start();
    EXPECT_EQ(Configs()->InterstitialFrequency, 5);
    EXPECT_TRUE(Configs()->GameServerConfig->IsEnabled);
    // One character was sent but 64 come back, so the configuration holds a derived key and not
    // the text as received.
    EXPECT_THAT(Configs()->GameServerConfig->ServerKey, SizeIs(64));
}

TEST_F(AdaptersTest, OnlyAListedAdvertisingIdMakesAPremiumUser) {
    platform::PluginOptions& device = platform::LocalPlugin::Instance().options;
    device.advertisingId = "me";
    const auto check = [](const char* json) {
        RemoteDebugger::Instance().SetPremiumUsers(*Utils::ParseDictionary(json));
        return RemoteDebugger::Instance().IsPremiumUser();
    };
    // The values of the object are compared, not its keys, and with regard to case: the key "me"
    // does not help and "ME" does not match.
    EXPECT_FALSE(check(R"({"me": "ME"})"));
    // An entry that is not text, such as the 1 here, is passed over without spoiling the match
    // after it.
    EXPECT_TRUE(check(R"({"a": 1, "b": "me"})"));
    // An empty object, given right after a match, still leaves a premium user.
    EXPECT_TRUE(check("{}"));
    // Once the device limits ad tracking, its listed id no longer counts.
    device.limitAdTracking = true;
    EXPECT_FALSE(check(R"({"a": "", "b": "me"})"));
}

// One row of the table: a suffix for the test's name, a step to run before the start, the remote
// values, and a text the log must contain. The step is a plain function pointer, so its lambda
// cannot capture anything.
struct Trouble {
    const char* name;
    void (*arrange)();
    const char* remote;
    const char* logged;
};

class RemoteTroubleTest : public SdkTest, public testing::WithParamInterface<Trouble> {};

TEST_P(RemoteTroubleTest, TheGameStartsOnTheBuiltInDefaults) {
    SetRemoteValues(GetParam().remote);
    GetParam().arrange();
    Start();
    // Apart from the broken file, the rows send ads_off as true, so reading false here proves that
    // the defaults are in use.
    EXPECT_FALSE(Orbisk::AnalyticsAdapter()->GetRemoteConfigs<RemoteConfigData>()->IsAdsOff);
    EXPECT_GT(Logged(GetParam().logged), 0);
}

constexpr char kAdsOff[] = R"({"ads_off": true})";

// The last two rows end in "Everything ready" because the start itself succeeds. In BadScalar one
// unreadable number discards the whole set, including the valid ads_off, whereas a bad list of
// premium users costs only itself.
INSTANTIATE_TEST_SUITE_P(
    Troubles, RemoteTroubleTest,
    testing::Values(Trouble{"SetUpFails", [] { LocalAnalyticsService::Instance().options.dependencyError = "boom"; },
                            kAdsOff, "reason: boom"},
                    Trouble{"Unavailable",
                            [] {
                                LocalAnalyticsService::Instance().options.dependencyStatus =
                                    platform::DependencyStatus::UnavailableMissing;
                            },
                            kAdsOff, "UnavailableMissing"},
                    Trouble{"Pending",
                            [] { LocalRemoteValues::Instance().options.fetchStatus = platform::FetchStatus::Pending; },
                            kAdsOff, "reason: Latest Fetch call still pending."},
                    Trouble{"Throttled",
                            [] {
                                // Throttling takes both settings: the failed status and the reason
                                // that explains it.
                                LocalRemoteValues::Instance().options.fetchStatus = platform::FetchStatus::Failure;
                                LocalRemoteValues::Instance().options.failureReason =
                                    platform::FetchFailureReason::Throttled;
                            },
                            kAdsOff, "reason: Fetch throttled until 2025-03-09T13:00"},
                    Trouble{"BrokenFile", [] {}, "{", "reason: Fetch failed for unknown reason"},
                    Trouble{"BadScalar", [] {}, R"({"ads_off": true, "inter_freq": "soon"})", "Everything ready"},
                    Trouble{"Excluded", [] { RemoteDebugger::Instance().SetIsRemoteConfigExcluded(true); }, kAdsOff,
                            "Everything ready"}),
    [](const auto& info) { return info.param.name; });

TEST_F(AdaptersTest, EventsGetTheServicesTypesAndTheRunningTotals) {
    Start();
    Analytics::Instance()->TrackEvent("e",
                                      {{"flag", true}, {"none", {}}, {"count", 2}, {"part", 1.5f}, {"orb_ltv", 9}});
    const std::vector<AnalyticsParameter>& sent = service.events.back().parameters;
    // Of the five parameters, the one without a value is dropped and orb_ltv gives way to the
    // running total, which leaves three plus the 17 that are added to the event.
    ASSERT_THAT(sent, SizeIs(3 + 17));
    // The flag becomes the text "True", the integer is widened to 64 bits and the float to a
    // double. The caller's 9 for orb_ltv is replaced by the real total, 0.0.
    EXPECT_THAT(std::vector(sent.begin(), sent.begin() + 4),
                ElementsAre(AnalyticsParameter{"flag", "True"}, AnalyticsParameter{"count", int64_t{2}},
                            AnalyticsParameter{"part", 1.5}, AnalyticsParameter{"orb_ltv", 0.0}));
}

TEST_F(AdaptersTest, APurchaseWithoutItsOwnTokenIsStillReportedWithItsPrice) {
    SetRemoteValues(R"({"attribution_event_tokens": {"global_purchase": {"android": "any-purchase"}}})");
    Start();
    IAPProduct product("drill", IAPProductType::Consumable);
    product.Price = 4.99;
    Analytics::Instance()->TrackPurchaseEvent(product);
    // "drill" has no token, so the attribution adapter throws. The exception is logged once, the
    // token of global_purchase is tracked instead, and the analytics event follows regardless.
    EXPECT_EQ(Logged("Exception msg: Value is empty or null!"), 1);
    EXPECT_EQ(journal.back(), "any-purchase");
    EXPECT_EQ(service.events.back().name, "iap_purchased");
    EXPECT_THAT(service.events.back().parameters, Contains(AnalyticsParameter{"price", 4.99}));
}

TEST_F(AdaptersTest, WithAnalyticsOffOnlyAdRevenueIsReported) {
    SetRemoteValues(R"({"analytics_enabled": false})");
    Start();
    TestImpression impression;
    impression.Revenue = 0.25;
    Analytics::Instance()->TrackEvent("e");
    Analytics::Instance()->TrackPurchaseEvent({});
    Analytics::Instance()->TrackAdRevenue(impression);
    // The event and the purchase leave no trace, while the ad revenue reaches both analytics and
    // attribution.
    EXPECT_THAT(service.calls.Of("LogEvent"), ElementsAre(ElementsAre("ad_impression")));
    EXPECT_EQ(service.events.back().parameters.back(), (AnalyticsParameter{"value", 0.25}));
    // The user's id is written into the impression passed in, so the caller's object changes.
    EXPECT_EQ(impression.ExtraParams.at("orbisk_id"), Value(Orbisk::OrbiskId()));
    EXPECT_EQ(journal.back(), "revenue");
}

TEST_F(AdaptersTest, AnAdReportsOnlyWhatIsKnownOfIt) {
    Start();
    auto ad = AdExtensions::New<TestAd>();
    // Without an event key there is nothing to report, and the call has no effect.
    ad.SendEvent();
    EXPECT_THAT(service.events, IsEmpty());

    // The show timestamp starts the duration: the 0.125 seconds passed below are reported as 0.12,
    // with two decimals.
    AdExtensions::SetShowTimestamp(AdExtensions::SetEventKey(ad, "ad_close"), ad.Id);
    AdExtensions::SetSource(AdExtensions::SetStatus(ad, AdStatus::ShowFail), AdSource::InMeta);
    Pass(0.125);
    ad.SendEvent();
    const std::vector<AnalyticsParameter>& sent = service.events.back().parameters;
    // The trailing 17 entries are the running totals and are cut off. Category and item were not
    // set and do not appear, but revenue is reported as 0.0.
    EXPECT_THAT(std::vector(sent.begin(), sent.end() - 17),
                ElementsAre(AnalyticsParameter{"orb_ad_status", "show_fail"}, AnalyticsParameter{"orb_ad_revenue", 0.0},
                            AnalyticsParameter{"orb_ad_duration", 0.12}, AnalyticsParameter{"orb_ad_id", ad.Id},
                            AnalyticsParameter{"orb_ad_source", "in_meta"}));
}

}  // namespace
}  // namespace sdk_test
