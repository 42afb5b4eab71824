/*
 * Runs a demo screen for the SDK. Start-up subscribes to the loading and ready callbacks, then
 * starts the SDK; progress fills the bar, and the ready handler logs identifiers, consent and
 * remote configuration before the overlay goes. Rows found in the scene report their clicks to one
 * handler, which compares the row with the authored references and runs the matching SDK call,
 * passing what is left to the ad handler. Adapters are fetched at each use and tested for null.
 */
#include "services_sdk/samples/orbisk_example.h"

#include "engine/core/dispatcher.h"
#include "engine/math/random.h"
#include "engine/render/quality.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/text_field.h"
#include "engine/world/scene.h"
#include "services_sdk/adapters/adapter_interfaces.h"
#include "services_sdk/core/orbisk.h"
#include "services_sdk/core/utilities/extensions.h"
#include "services_sdk/core/utilities/orbisk_callbacks.h"
#include "services_sdk/modules/app_rating.h"
#include "services_sdk/modules/cmp_service.h"
#include "services_sdk/samples/example_remote_config.h"
#include "services_sdk/samples/game_server/game_server_example.h"
#include "services_sdk/ui/offline_view.h"
#include "services_sdk/ui/orbisk_ui.h"

namespace OrbiskSDK::Samples::Scripts {
namespace {

// Seconds between the ready callback and the hiding of the overlay.
constexpr float kHideDelay = 0.5f;
constexpr char kConsentTag[] = "CMP";
constexpr char kExampleProduct[] = "nc_pack_1";

// Reads the four answers afresh at each call, so a log made after the consent form shows the new
// state. The bullet lets the start-up list and the form's result share this code.
void LogConsent(std::string_view bullet, OrbiskLogger::Prefix tag) {
    const CmpService& consent = CmpService::Instance();
    const std::pair<const char*, bool> answers[] = {{"Has Supported CMP", consent.HasSupportedCmp()},
                                                    {"IsGdpr", consent.IsGdpr()},
                                                    {"CanShowAds", consent.CanShowAds()},
                                                    {"CanShowPersonalizedAds", consent.CanShowPersonalizedAds()}};
    for (const auto& [name, answer] : answers) {
        OrbiskLogger::Log(fmt::format("{}{}: {}", bullet, name, FlagText(answer)), tag);
    }
}

// An error is logged but does not end the handler: the flags are still printed and analytics is
// still updated, from whatever consent state holds by then.
void OnConsentResult(const std::optional<CmpError>& error) {
    if (error) OrbiskLogger::LogError(error->ToString());
    LogConsent("", kConsentTag);
    OrbiskLogger::Log(fmt::format("CanTrackAnalytics: {}", FlagText(CmpService::Instance().CanTrackAnalytics())),
                      kConsentTag);
    OrbiskLogger::Log("Updating the analytics user properties", kConsentTag);
    if (const auto analytics = Orbisk::AnalyticsAdapter()) analytics->UpdateUserProperties();
}

// The returned closure keeps the bare pointer, not a copy of the text, so pass a string literal or
// other text that outlives the ad.
IAdMediationAdapter::Completion LogResultOf(const char* format) {
    return [format](bool result) { OrbiskLogger::Log(fmt::format("{} ad result {}", format, FlagText(result))); };
}

void ShowOfflineView() {
    const engine::Ref<OrbiskUI> ui = OrbiskUI::Instance();
    if (ui && ui->OfflineView()) ui->OfflineView()->Show();
}

}  // namespace

void OrbiskExample::OnStart() {
    engine::Quality().targetFrameRate = 60;
    // The overlay is reset before the SDK starts, so progress reported from inside Initialize is
    // not overwritten.
    loadingImage->SetFillAmount(0);
    loadingText->SetText("");
    loadingContent->SetActive(true);

    // CheckRemoteConfigs later asks for this same type; change the two together.
    if (const auto analytics = Orbisk::AnalyticsAdapter()) analytics->SetRemoteConfigClass<ExampleRemoteConfig>();
    WatchRewardedAd();
    // Subscribed before Initialize, so callbacks raised during that call are heard too.
    OrbiskCallbacks::OnLoadingProgress.Add(this, &OrbiskExample::OnLoadingProgress);
    OrbiskCallbacks::OnSDKInitialized.Add(this, &OrbiskExample::OnSdkInitialized);
    Orbisk::Initialize();

    // Rows are found at run time: a new one needs no wiring here, only a branch in OnClickRow or
    // RunAdRow.
    for (const engine::Ref<Row>& row : engine::FindComponents<Row>())
        row->OnClick.Add(this, &OrbiskExample::OnClickRow);
    if (consentStatus) consentStatus->rowLabel->SetText(Orbisk::GetConsentStatus());
    if (idfa) idfa->rowLabel->SetText(Orbisk::GetAdvertisementId());

    // After the splash scene the event is past, and the overlay would stay for good.
    if (Orbisk::IsReady()) OnSdkInitialized();
}

// The button takes the current readiness and is later enabled by the event. The reading alone
// would miss an ad that loads later, and the event alone one that is already loaded.
void OrbiskExample::WatchRewardedAd() {
    const auto ads = Orbisk::AdMediationAdapter();
    if (!ads) return;
    rewardButton->SetEnabled(ads->IsRewardedAdReady());
    ads->OnRewardedAdReady().Add(this, [button = rewardButton] {
        // The button is touched from the dispatcher's queue and may be gone by the time that runs,
        // so the captured reference is tested there.
        engine::Dispatcher::Enqueue([button] {
            if (button) button->SetEnabled(true);
        });
    });
}

// The bar follows the total, while the text shows the share of the current adapter: a progress of
// 0.25 reads "%25".
void OrbiskExample::OnLoadingProgress(Tag tag, float progress, float totalProgress) {
    const std::string name = EnumExtensions::ToString(tag);
    loadingImage->SetFillAmount(totalProgress);
    // Compared with a tolerance, because a total made of float shares may end just beside 1.
    loadingText->SetText(engine::Approximately(totalProgress, 1.0f)
                             ? "COMPLETED!"
                             : fmt::format("{} is fetching... %{:.7g}", name, progress * 100));
    OrbiskLogger::Log(fmt::format("adapter: {}, progress: {}, totalProgress: {}", name, progress, totalProgress));
}

void OrbiskExample::OnSdkInitialized() {
    OrbiskLogger::Log("Done!");
    PrintInfo();
    CheckRemoteConfigs();
    StartRoutine(HideLater());
}

engine::Routine OrbiskExample::HideLater() {
    // Suspends instead of blocking, so the finished bar stays on screen for half a second.
    co_await engine::Seconds(kHideDelay);
    Hide();
}

void OrbiskExample::Hide() { loadingContent->SetActive(false); }

void OrbiskExample::PrintInfo() {
    OrbiskLogger::Log("* Bundle ID: " + Orbisk::BundleId());
    OrbiskLogger::Log("* SDK Version: " + Orbisk::GetSdkVersion());
    OrbiskLogger::Log("* App Version: " + Orbisk::GetAppVersion());
    OrbiskLogger::Log("* App Build Number: " + Orbisk::GetAppBuildNumber());
    OrbiskLogger::Log("* IDFV: " + Orbisk::VendorId());
    OrbiskLogger::Log("* ClientId: " + Orbisk::ClientId());
    OrbiskLogger::Log("* OrbiskId: " + Orbisk::OrbiskId());
    LogConsent("* ", {});
    CallSDKExample();
}

void OrbiskExample::CallSDKExample() { engine::Log::Info("OrbiskId: {}", Orbisk::OrbiskId()); }

void OrbiskExample::CheckRemoteConfigs() {
    const auto analytics = Orbisk::AnalyticsAdapter();
    if (!analytics) return;
    // One assignment fills both the shared copy in GameManager and the local one. The shared copy
    // is written even when the result is empty, since the test comes after.
    const auto configs = GameManager::RemoteConfigs = analytics->GetRemoteConfigs<ExampleRemoteConfig>();
    if (!configs) return;
    OrbiskLogger::Log(fmt::format("interFreq: {}", configs->InterstitialFrequency));

    const std::optional<TokenTable>& tokens = configs->AttributionEventTokens;
    // Folds two absences into one null: no table at all, or a table without this product.
    if (const PlatformData* token = tokens ? tokens->Find(kExampleProduct) : nullptr) {
        OrbiskLogger::Log(fmt::format("Attribution token of {}: {}", kExampleProduct, token->ToString()));
    }
}

void OrbiskExample::GetAvatars() {
    Orbisk::GetAvatars().Then([](const platform::Task<AvatarResponse>& answer) {
        LogFailureOf([&] { OrbiskLogger::Log(fmt::format("Avatar count: {}", answer.Result().avatars.size())); });
    });
}

// A random draw that answers true for 1, so two calls in a row may disagree.
bool OrbiskExample::IsLevelFinished() const { return engine::Random::Range(0, 2) == 1; }

// The click is reported before the row is identified, so rows without a branch are reported as
// well. The first match returns.
void OrbiskExample::OnClickRow(Row& row) {
    Orbisk::Event("click", -1, Params::New().Set("msg", ValueOf(row.rowLabel->Text())));

    const engine::Ref<Row> clicked = row;
    if (clicked == testBridge) {
        Orbisk::TestBridge(row.inputField->Text());
        return CallSDKExample();
    }
    if (clicked == consentStatus) return row.rowLabel->SetText(Orbisk::GetConsentStatus());
    if (clicked == alert) return Orbisk::ShowAlert("Alert", "This is a native alert dialog!");
    if (clicked == forceUpdate) return Orbisk::ShowForceUpdate("Update Available", "You must update the game!");
    if (clicked == privacyPopup) return Orbisk::ShowTermsOfServicePopup(true);
    if (clicked == cmp) return CmpService::Instance().ShowCmp(OnConsentResult);
    if (clicked == appRating) return AppRating::Instance()->ShowRatingPopup();
    if (clicked == offlineView) return ShowOfflineView();
    if (clicked == gameServerScene) {
        // Additive loading keeps this screen's scene in place.
        return engine::Scenes::Load(GameServer::GameServerExample::kSceneName, engine::LoadMode::Additive);
    }
    if (const auto ads = Orbisk::AdMediationAdapter()) RunAdRow(clicked, *ads);
}

// Takes the adapter by reference, so the caller must have tested it. A row that matches nothing is
// ignored.
void OrbiskExample::RunAdRow(engine::Ref<Row> row, IAdMediationAdapter& ads) const {
    if (row == bannerAd) return ads.ShowBannerAd();
    if (row == bannerHideAd) return ads.HideBannerAd();
    if (row == mRecAd) return ads.ShowMRecAd();
    if (row == mRecHideAd) return ads.HideMRecAd();
    if (row == interAd) {
        return ads.ShowInterstitialAd(LogResultOf("Interstitial"), AdCategory::Upgrade, AdSource::InMeta,
                                      "run_speed_1");
    }
    if (row == loadInterAd) return ads.LoadInterstitial();
    if (row == rwAd) {
        return ads.ShowRewardedAd(LogResultOf("Rewarded"), AdCategory::Booster, AdSource::InLevel, "speed_factor_x2");
    }
    if (row == loadRwAd) return ads.LoadRewardedAd();
    if (row == mediationDebugger) ads.ShowMediationDebugger();
}

}  // namespace OrbiskSDK::Samples::Scripts
