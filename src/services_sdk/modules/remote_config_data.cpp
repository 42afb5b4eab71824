/*
 * Lists the SDK's configuration fields for the engine, pairing each member with the key it has in
 * the remote values.
 */
#include "services_sdk/modules/remote_config_data.h"

#include "services_sdk/core/utilities/converters.h"

namespace OrbiskSDK {

// Not virtual, so a Fields in a derived class hides this one and must call it to keep the SDK's
// own entries. The keys are a contract with whoever publishes the values: a renamed member can
// keep its key, but a changed key no longer matches values published under the old one.
void RemoteConfigData::Fields(engine::FieldList& f) {
    f("IsAdsOff", IsAdsOff, {.key = "ads_off"});
    f("IsLoadAdsOnStart", IsLoadAdsOnStart, {.key = "load_ads_start"});
    f("IsInterstitialEnabled", IsInterstitialEnabled, {.key = "inter_enabled"});
    f("IsInterstitialTimeBased", IsInterstitialTimeBased, {.key = "inter_time_based"});
    f("InterstitialFrequency", InterstitialFrequency, {.key = "inter_freq"});
    f("IsBannerEnabled", IsBannerEnabled, {.key = "banner_enabled"});
    f("IsRewardedEnabled", IsRewardedEnabled, {.key = "rewarded_enabled"});
    f("IsMRecEnabled", IsMRecEnabled, {.key = "mrec_enabled"});
    f("IsAppRatingEnabled", IsAppRatingEnabled, {.key = "app_rating_enabled"});
    f("IsAppRatingTimeBased", IsAppRatingTimeBased, {.key = "app_rating_time_based"});
    f("AppRatingDuration", AppRatingDuration, {.key = "app_rating_duration"});
    f("IsOfflinePlayEnabled", IsOfflinePlayEnabled, {.key = "offline_play_enabled"});
    // These two optional fields name kBasicConverter explicitly; the other fields, the optional
    // bool among them, pass only a key.
    f("AttributionEventTokens", AttributionEventTokens,
      {.key = "attribution_event_tokens", .converter = &kBasicConverter});
    f("GameServerConfig", GameServerConfig, {.key = "game_server", .converter = &kBasicConverter});
    f("IsAdMediationOnMainThread", IsAdMediationOnMainThread, {.key = "ad_mediation_on_main_thread"});
    f("IsAnalyticsEnabled", IsAnalyticsEnabled, {.key = "analytics_enabled"});
    f("IsAdCallbackLogsEnabled", IsAdCallbackLogsEnabled, {.key = "ad_callback_logs_enabled"});
    f("IsAdLogicEnabled", IsAdLogicEnabled, {.key = "ad_logic_enabled"});
    f("AdCallbackLogFlags", AdCallbackLogFlags, {.key = "ad_callback_log_flags"});
    f("AdLogicFlags", AdLogicFlags, {.key = "ad_logic_flags"});
    f("AdLogicMinInterstitialForRewarded", AdLogicMinInterstitialForRewarded,
      {.key = "ad_logic_min_inter_for_rewarded"});
}

}  // namespace OrbiskSDK
