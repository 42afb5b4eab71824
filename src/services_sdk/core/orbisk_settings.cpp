#include "services_sdk/core/orbisk_settings.h"

#include "engine/core/log.h"
#include "services_sdk/core/utilities/dictionary.h"
#include "services_sdk/core/utilities/extensions.h"

namespace OrbiskSDK {
namespace {

constexpr auto Trim = &StringExtensions::Trim;

}  // namespace

engine::Ref<OrbiskSettings> OrbiskSettings::Instance() {
    try {
        if (!_instance) _instance = engine::Assets::Load<OrbiskSettings>(kAssetPath);
    } catch (const std::exception& exception) {
        // The levelled log would ask for this asset again.
        OrbiskLogger::LogAlways(fmt::format("Error getting OrbiskSettings: {}", exception.what()),
                                OrbiskLogType::Error);
    }
    return _instance;
}

const OrbiskSettings& OrbiskSettings::OrDefaults() {
    if (const engine::Ref<OrbiskSettings> settings = Instance()) return *settings;
    return engine::Assets::Define<OrbiskSettings>("Orbisk/Defaults", [](OrbiskSettings&) {});
}

std::string OrbiskSettings::AttributionAppToken() const { return Trim(attributionAndroidAppToken); }
std::string OrbiskSettings::AdMediationSdkKey() const { return Trim(adMediationSdkKey); }
std::string OrbiskSettings::AdMediationInterstitialAdUnitId() const {
    return Trim(adMediationAndroidInterstitialAdUnitId);
}
std::string OrbiskSettings::AdMediationRewardedAdUnitId() const { return Trim(adMediationAndroidRewardedAdUnitId); }
std::string OrbiskSettings::AdMediationMRecAdUnitId() const { return Trim(adMediationAndroidMRecAdUnitId); }
std::string OrbiskSettings::AdMediationBannerAdUnitId() const { return Trim(adMediationAndroidBannerAdUnitId); }
std::string OrbiskSettings::SocialAppId() const { return Trim(socialAppId); }
std::string OrbiskSettings::SocialClientToken() const { return Trim(socialClientToken); }

std::string OrbiskSettings::GetInternalJsonSettings() const {
    return ToJsonObject({{"isConsentFlowActive", isConsentFlowActive}, {"isCmpDebug", isCmpDebugActive}});
}

}  // namespace OrbiskSDK
