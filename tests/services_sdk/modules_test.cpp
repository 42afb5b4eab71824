#include "engine/ui/canvas.h"
#include "platform/device/url_opener.h"
#include "platform/native_plugin/local_plugin.h"
#include "platform/net/reachability.h"
#include "platform/store/store_review.h"
#include "sdk_test.h"
#include "services_sdk/modules/app_rating.h"
#include "services_sdk/modules/cmp_service.h"
#include "services_sdk/modules/offline_play.h"
#include "services_sdk/ui/offline_view.h"
#include "services_sdk/ui/orbisk_splash_view.h"
#include "services_sdk/ui/orbisk_ui.h"

namespace sdk_test {
namespace {

using namespace OrbiskSDK;
using engine::ui::VisibleTexts;
using platform::LocalStoreReview;
using platform::NetworkStatus;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

int Reviews() { return LocalStoreReview::Instance().calls.Count("RequestReviewFlow"); }
const std::vector<std::string>& Opened() { return platform::LocalUrlOpener::Instance().Opened(); }
void SetNetwork(NetworkStatus status) { platform::LocalReachability::Instance().status = status; }

TEST_F(SdkTest, TheTimedRatingPromptComesOnceInAnInstallsLifeAndSkipsPauses) {
    SetRemoteValues(R"({"app_rating_time_based": true, "app_rating_duration": 5})");
    Start();
    RunFor(4);
    // The prompt counts scaled time: after 4 of its 5 seconds, ten more at scale 0 add nothing,
    // and the 1.2 seconds below bring it to 5.2.
    engine::Time::SetScale(0);
    RunFor(10);
    EXPECT_EQ(Reviews(), 0);
    engine::Time::SetScale(1);
    RunFor(1.2f);
    TapObject("CloseButton");
    EXPECT_THAT(VisibleTexts(), IsEmpty());

    // Acts as a second run on the same saved data. The module is started as time-based again, yet
    // the count of review requests stays at 1.
    folder.Reopen();
    AppRating::Instance()->StartWith({.IsEnabled = true, .IsTimeBased = true});
    RunFor(10);
    EXPECT_EQ(Reviews(), 1);
    EXPECT_THAT(Opened(), IsEmpty());
}

TEST_F(SdkTest, ADisabledRatingModuleAsksOnlyWhenForced) {
    // With a duration of 0 the timer would be due at once, so a count of 0 shows that the disabled
    // module holds back both the timer and ShowRatingPopup.
    SetRemoteValues(R"({"app_rating_enabled": false, "app_rating_time_based": true, "app_rating_duration": 0})");
    Start();
    AppRating::Instance()->ShowRatingPopup();
    EXPECT_EQ(Reviews(), 0);
    AppRating::Instance()->ShowNativePopup();
    EXPECT_EQ(Reviews(), 1);
}

TEST_F(SdkTest, AFailedReviewOpensTheStorePageOnce) {
    Start();
    // The review can fail at two stages, the request and the launch. Each round scripts one of
    // them and gives it ten frames to end before the next changes the options.
    for (const LocalStoreReview::Options& failure :
         {LocalStoreReview::Options{.requestError = "A"}, {.launchError = "B"}}) {
        LocalStoreReview::Instance().options = failure;
        AppRating::Instance()->ShowRatingPopup();
        Step(10);
    }
    EXPECT_THAT(
        Opened(),
        testing::AllOf(SizeIs(2), testing::Each(testing::EndsWith("/store/apps/details?id=com.kelvostudio.tarnwick"))));
    // One message from each round; together with the two opened pages this shows that both stages
    // fall back to the store.
    EXPECT_EQ(Logged("request flow error: A") + Logged("launch flow error: B"), 2);
}

TEST_F(SdkTest, WhereOfflinePlayIsAllowedTheModuleRemovesItself) {
    SetNetwork(NetworkStatus::NotReachable);
    Start();
    RunFor(5);
    // The remote values are an empty object here, so offline play is allowed by default and the
    // module goes away even though there is no network.
    EXPECT_FALSE(OfflinePlay::HasInstance());
    EXPECT_THAT(VisibleTexts(), IsEmpty());
}

TEST_F(SdkTest, WhereItIsNotTheOfflinePanelFollowsTheNetworkThroughSceneLoads) {
    SetRemoteValues(R"({"offline_play_enabled": false})");
    SetNetwork(NetworkStatus::NotReachable);
    std::vector<bool> changes;
    // Added before the start, so that the first status, already offline, is not missed.
    OfflinePlay::OnNetworkStatusChanged.Add([&](bool isConnected) { changes.push_back(isConnected); });
    Start();
    engine::Scenes::LoadNow("Empty");
    RunFor(2.1f);
    // A retry without a network leaves the panel up and reports nothing new.
    TapObject("RetryButton");
    EXPECT_THAT(VisibleTexts(), Contains("NO CONNECTION"));

    SetNetwork(NetworkStatus::CarrierNetwork);
    // The tap checks the network itself, so the panel goes at once. Further down no button is
    // tapped, and the module notices the loss on its own within two seconds.
    TapObject("RetryButton");
    EXPECT_THAT(VisibleTexts(), IsEmpty());
    RunFor(2);
    SetNetwork(NetworkStatus::NotReachable);
    RunFor(2);
    EXPECT_THAT(VisibleTexts(), Contains("Please check your internet connection and try again"));
    // Only changes are reported: the failed retry and the two seconds spent online add no entries.
    EXPECT_THAT(changes, ElementsAre(false, true, false));
}

TEST_F(SdkTest, WithoutAConsentFormAllIsAllowedAndAFormErrorReachesTheCaller) {
    platform::PluginOptions& plugin = platform::LocalPlugin::Instance().options;
    plugin.consent.canShowAds = false;
    plugin.consentFormError = platform::ConsentFormError{.code = 2, .message = "gone"};
    Start();
    // The plugin says no to ads, but without a supported consent form that answer is not used.
    // Once the form is supported, the same answer counts.
    EXPECT_TRUE(CmpService::Instance().CanShowAds());
    plugin.consent.hasSupportedCmp = true;
    EXPECT_FALSE(CmpService::Instance().CanShowAds());

    std::vector<std::string> errors;
    CmpService::Instance().ShowCmp([&](const std::optional<CmpError>& error) { errors.push_back(error->ToString()); });
    Step(2);
    // The callback given to ShowCmp is still in place after the first error, so this event reaches
    // it too. The code 4 comes out as Unspecified, and the text "7" is read as a number.
    Core().OnForwardEvent(R"({"name":"OnCmpCompleted","error":{"code":4,"cmpCode":"7"}})");
    EXPECT_THAT(errors, ElementsAre("Code: FormUnavailable, Message: gone, CmpCode: -1, CmpMessage: ",
                                    "Code: Unspecified, Message: , CmpCode: 7, CmpMessage: "));
}

TEST_F(SdkTest, ShowingTheSplashAgainCallsOffAPendingHide) {
    Load();
    const engine::Ref<OrbiskSplashView> splash = OrbiskUI::Instance()->SplashView();
    splash->Hide();
    splash->Show();
    RunFor(2);
    // The reference turns false once its object is destroyed, so this fails if the first Hide was
    // still carried out after Show. The second Hide must then switch the panel off at once.
    ASSERT_TRUE(splash);
    splash->Hide();
    EXPECT_FALSE(splash->panel->ActiveSelf());
}

TEST_F(SdkTest, ABareRootGetsACanvasAndARegisteredViewReplacesTheOldOne) {
    OrbiskUI& ui = Spawn<OrbiskUI>();
    EXPECT_EQ(ui.GetComponentInChildren<engine::Canvas>()->sortingOrder, 1000);

    auto& view = engine::Template::Define("View", [](engine::SceneObject& root) { root.AddComponent<OfflineView>(); });
    ui.RegisterViews({{typeid(OfflineView), &view}});
    const engine::Ref<OfflineView> first = ui.OfflineView();
    ASSERT_TRUE(first);
    // The list mixes an entry without a template, one whose template lacks the requested view, and
    // a good one. The first two must leave no stray view behind, and the good one replaces the
    // view made earlier.
    ui.RegisterViews({{typeid(OfflineView), nullptr}, {typeid(OrbiskSplashView), &view}, {typeid(OfflineView), &view}});
    // Gives the removal of the old view a frame to take effect.
    Step();
    EXPECT_FALSE(first);
    EXPECT_THAT(ui.GetComponentsInChildren<OfflineView>(), ElementsAre(ui.OfflineView()));
}

}  // namespace
}  // namespace sdk_test
