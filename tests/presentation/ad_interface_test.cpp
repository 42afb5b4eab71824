/*
 * Follows a rewarded ad button from the tap to its result in a booted game, then checks how the
 * screen's regions are laid out around the banner. Local mediation plays shortened ads, and the
 * fixture collects what the button reports in results. Watch waits until an ad is ready, taps the
 * button and either lets the ad run out or skips it. A derived fixture changes the mediation
 * settings before the boot, to cover a game with no adapter.
 */
#include "content/screens/buttons.h"
#include "content/screens/regions.h"
#include "content/screens/sorting.h"
#include "engine/core/screen.h"
#include "platform/ads/local_ad_mediation.h"
#include "services_sdk/adapters/adapter_interfaces.h"
#include "services_sdk/core/orbisk.h"
#include "services_sdk/core/orbisk_settings.h"
#include "shop/ads/ads_manager.h"
#include "support/boot_test.h"
#include "support/hud_cover.h"

namespace game {
namespace {

namespace kit = content::kit;
namespace regions = content::regions;
using testing::ElementsAre;

class AdInterfaceTest : public support::BootTest {
protected:
    void SetUp() override {
        // Set ahead of Boot so that it holds from the first ad. The waits in Watch depend on it:
        // 0.5 after the tap an ad of length 1 is still running, and the further 1.5 outlasts it.
        platform::LocalAdMediation::Instance().options.duration = 1;
        Boot();
    }

    // The canvas sorts one step above the tutorial, so the tutorial does not lie over what a test
    // taps.
    void AddScreen(const std::function<void(kit::Node)>& author) {
        Build("Screen",
              [&](engine::SceneObject& root) { author(kit::ScreenCanvas(root, content::sorting::kTutorial + 1)); });
        Step(2);
    }

    // The button is made inside the callback, so a Ref carries it out. Outcomes are appended in
    // the order they arrive.
    RewardAdButton& AddAdButton() {
        engine::Ref<RewardAdButton> ad;
        AddScreen([&](kit::Node canvas) { ad = content::buttons::RewardAd(canvas, "Free", "Free", true); });
        ad->onAdComplete.Add([this](bool state) { results.push_back(state); });
        return *ad;
    }

    void Watch(const RewardAdButton& ad, bool toTheEnd) {
        // A failed ASSERT returns from Watch alone; the calling test would carry on.
        ASSERT_TRUE(RunUntil([] { return OrbiskSDK::Orbisk::AdMediationAdapter()->IsRewardedAdReady(); }));
        Step(2);
        Tap(ad);
        RunFor(0.5f);
        // Looked up by name while the ad is up, as the result is dereferenced at once.
        if (!toTheEnd) Tap(*engine::SceneObject::Find("SkipButton"));
        RunFor(1.5f);
    }

    std::vector<bool> results;
};

TEST_F(AdInterfaceTest, ARewardNeedsAllItsAdsAndASkippedOneKeepsTheCount) {
    RewardAdButton& ad = AddAdButton();
    const engine::Label& progress = *ad.GetComponent<RewardButtonProgressListener>()->progressText;
    ad.SetRewardWatchCount(2);
    // The first ad brings the count to 1/2 and reports nothing. The skipped one reports false and
    // leaves 1/2. The third completes the pair, reports true and starts the count again at 0/2.
    Watch(ad, true);
    Watch(ad, false);
    EXPECT_EQ(progress.Text(), "1/2");
    Watch(ad, true);
    EXPECT_THAT(results, ElementsAre(false, true));
    EXPECT_EQ(progress.Text(), "0/2");

    ad.SetIsEnabled(false);
    // News of a ready ad must not unlock a button that was switched off on purpose.
    OrbiskSDK::Orbisk::AdMediationAdapter()->OnRewardedAdReady().Raise();
    Step(2);
    EXPECT_FALSE(ad.button->Interactable());
}

TEST_F(AdInterfaceTest, AButtonMayGoWhileItsAdRunsAndItsRefreshIsQueued) {
    RewardAdButton& ad = AddAdButton();
    Tap(ad);
    // Raised at the frame's end, just ahead of the destruction, so that the refresh comes due afterwards.
    ad.StartRoutine([](engine::Ref<engine::SceneObject> button) -> engine::Routine {
        // The object comes in as a parameter, which is copied into the coroutine's frame. A
        // capture would live in the temporary lambda and be gone before the routine resumes.
        co_await engine::EndOfFrame();
        OrbiskSDK::Orbisk::AdMediationAdapter()->OnRewardedAdReady().Raise();
        engine::Destroy(*button);
    }(ad.GetObject()));
    RunFor(2);
    EXPECT_THAT(results, testing::IsEmpty());
    // The time scale has to be back at 1 although the button that started the ad no longer exists.
    EXPECT_EQ(engine::Time::Scale(), 1);
}

/// A build without the ad network's key has no mediation at all.
class NoAdNetworkTest : public AdInterfaceTest {
protected:
    void SetUp() override {
        // Has to come before the base SetUp, because that is where the game boots.
        OrbiskSDK::OrbiskSettings::Instance()->SetAdMediationSdkKey("");
        AdInterfaceTest::SetUp();
    }
};

TEST_F(NoAdNetworkTest, TheAdButtonStaysLockedAndATapRewardsNothing) {
    ASSERT_FALSE(OrbiskSDK::Orbisk::AdMediationAdapter());
    RewardAdButton& ad = AddAdButton();
    ad.SetIsEnabled(true);
    EXPECT_FALSE(ad.button->Interactable());

    // Raised directly, since the button is not interactable. The click handler itself must cope
    // without an adapter and report false.
    ad.button->onClick.Raise();
    RunFor(2);
    EXPECT_THAT(results, ElementsAre(false));
    EXPECT_EQ(engine::Time::Scale(), 1);
}

// Transforms two opposite corners, which gives the true box as long as the rect is not rotated.
engine::Rect OnScreen(const engine::UiRect& rect) {
    const engine::Transform& transform = rect.GetTransform();
    return {engine::Vector2(transform.TransformPoint({rect.LocalRect().min, 0})),
            engine::Vector2(transform.TransformPoint({rect.LocalRect().max, 0}))};
}

TEST_F(AdInterfaceTest, TheRegionsKeepClearOfEachOtherAndOfTheBanner) {
    using namespace regions;
    std::vector<engine::Ref<engine::UiRect>> rects;
    AdsManager::Instance()->SetBanner(false);
    AddScreen([&](kit::Node canvas) {
        for (const Region& region : {kDigButton, kCurrencies, kSettings, kLevel, kLevelCurrency, kRightFeatures,
                                     kRightFeaturesSpill, kDayPanel, kLeftFeatures, kQuestCard, kMiningProgress,
                                     kCountdown, kHint, kExitButton, kActionButton, kBanner}) {
            rects.push_back(Add(canvas, "Region", region));
        }
    });
    const float resting = OnScreen(*rects[0]).min.y;
    AdsManager::Instance()->SetBanner(true);
    engine::SceneObject& screen = rects[0]->GetTransform().Root().GetObject();
    // Switching the root off and on makes the regions take up the new banner state, with no frame
    // in between.
    screen.SetActive(false);
    screen.SetActive(true);
    // The rects keep the order of the list above, so the first is the dig button. Its lower edge
    // must rise by 175 / 2 = 87.5.
    EXPECT_FLOAT_EQ(OnScreen(*rects[0]).min.y - resting, 175 / 2.0f);

    // Three screen shapes: 9:16, the taller 3:7 and the wider 3:4.
    for (const auto& [width, height] : {std::pair(540, 960), {540, 1260}, {768, 1024}}) {
        engine::Screen::SetSize(width, height);
        Step(2);
        for (size_t a = 0; a < rects.size(); ++a) {
            // Keeping b below a visits each pair once and never sets a region against itself: 16
            // regions make 120 pairs.
            for (size_t b = 0; b < a; ++b) {
                EXPECT_FALSE(support::Overlap(OnScreen(*rects[a]), OnScreen(*rects[b])))
                    << a << " and " << b << " at " << height;
            }
        }
    }
}

}  // namespace
}  // namespace game
