/*
 * Prepares the services SDK and the platform's dialogs and sheets for the game. AuthorSettings
 * copies the values of the settings above it, or their local defaults, into the SDK's settings
 * asset. InstallServices registers that asset and the view builders, then adds the SDK's load
 * functions to the current world's event. It must run while that world is current and before the
 * event fires, or the loaders miss their moment.
 */
#include "content/services.h"

#include "content/screens/device_sheets.h"
#include "content/screens/placeholder_ads.h"
#include "content/screens/services_views.h"
#include "engine/core/log.h"
#include "engine/storage/settings_file.h"
#include "engine/world/template.h"
#include "platform/ads/placeholder_ad.h"
#include "platform/device/system_dialog.h"
#include "platform/share/share_sheet_view.h"
#include "platform/store/store_sheet.h"
#include "services_sdk/adapters/ad_mediation/ad_mediation_adapter.h"
#include "services_sdk/adapters/analytics/analytics_adapter.h"
#include "services_sdk/adapters/attribution/attribution_adapter.h"
#include "services_sdk/adapters/social/social_adapter.h"
#include "services_sdk/core/orbisk_settings.h"
#include "services_sdk/core/utilities/storage.h"
#include "services_sdk/network/request.h"
#include "services_sdk/ui/orbisk_ui.h"

namespace content {
namespace {

using namespace OrbiskSDK;
using TextSetting = engine::Setting<std::string>;

// The defaults only satisfy the local layers. Real values belong in the install's settings file.
const TextSetting kAppId("app_id", "local-app-id");
const TextSetting kAppSecret("app_secret", "local-app-secret");
const TextSetting kAdMediationKey("ad_mediation_sdk_key", "local-mediation-key");
const TextSetting kInterstitialUnit("interstitial_ad_unit_id", "local-interstitial");
const TextSetting kRewardedUnit("rewarded_ad_unit_id", "local-rewarded");
const TextSetting kBannerUnit("banner_ad_unit_id", "local-banner");
const TextSetting kMRecUnit("mrec_ad_unit_id", "local-mrec");
const TextSetting kAttributionToken("attribution_app_token", "local-attribution-token");
const TextSetting kSocialAppId("social_app_id", "local-social-app");
const TextSetting kSocialToken("social_client_token", "local-social-token");
// The SDK's own diagnostics, which every start would print; "Debug" shows them.
const engine::Setting<OrbiskLogLevel> kLogLevel("sdk_log_level", OrbiskLogLevel::Suppress);

// Apart from the log level these are all strings, so two swapped settings would still compile.
// Check each pair by eye when adding one.
void AuthorSettings(OrbiskSettings& settings) {
    settings.appId = kAppId.Get();
    settings.appSecret = kAppSecret.Get();
    settings.logLevel = kLogLevel.Get();
    settings.attributionAndroidAppToken = kAttributionToken.Get();
    settings.adMediationSdkKey = kAdMediationKey.Get();
    settings.adMediationAndroidInterstitialAdUnitId = kInterstitialUnit.Get();
    settings.adMediationAndroidRewardedAdUnitId = kRewardedUnit.Get();
    settings.adMediationAndroidBannerAdUnitId = kBannerUnit.Get();
    settings.adMediationAndroidMRecAdUnitId = kMRecUnit.Get();
    settings.socialAppId = kSocialAppId.Get();
    settings.socialClientToken = kSocialToken.Get();
}

}  // namespace

// A missing backend only causes the warning; the rest of the setup is the same either way.
void InstallServices() {
    // The services keep their own notes to themselves by default, so the game says why they are offline.
    if (!OrbiskAPIEnvironment::HasBackend()) {
        engine::Log::Warning("No backend is set (\"backend_url\" in settings.json): the services stay offline.");
    }
    engine::Assets::Define<OrbiskSettings>(OrbiskSettings::kAssetPath, AuthorSettings);
    engine::Template::Define(OrbiskUI::kTemplateName, BuildServicesViews);
    // These four hooks are static, so a repeated call merely replaces them. The load functions
    // below belong to one world's event instead: a new world needs them added again.
    platform::SystemDialog::buildView = BuildSystemDialog;
    platform::PlaceholderAd::buildView = BuildPlaceholderAd;
    platform::StoreSheet::buildView = BuildStoreSheet;
    platform::ShareSheetView::buildView = BuildShareSheet;
    // The local attribution layer needs nothing on its object.
    engine::Template::Define(OrbiskAttribution::AttributionLoader::TemplatePath, [](engine::SceneObject&) {});

    // Nothing loads here; the functions are only registered. File storage comes first, then the
    // UI, then the four adapters. Keep that order unless you have checked that no adapter needs
    // the first two.
    engine::Event<>& onLoad = engine::World::Current().onBeforeFirstScene;
    onLoad.Add(&FileUtils::OnLoad);
    onLoad.Add(&OrbiskUI::OnBeforeSceneLoaded);
    onLoad.Add(&OrbiskAnalytics::AnalyticsLoader::Load);
    onLoad.Add(&OrbiskAdMediation::AdMediationLoader::Load);
    onLoad.Add(&OrbiskAttribution::AttributionLoader::Load);
    onLoad.Add(&OrbiskSocial::SocialLoader::Load);
}

}  // namespace content
