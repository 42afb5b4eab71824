/*
 * Holds the SDK's remotely set options, each member starting at the default that applies until a
 * value is read over it.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "services_sdk/data/game_server_config.h"
#include "services_sdk/data/token_collection.h"

namespace OrbiskSDK {

/// The SDK's own remote switches with their built-in defaults. A game derives its configuration from this class and
/// lists these fields ahead of its own.
class RemoteConfigData {
public:
    // The virtual destructor below would suppress the implicit moves, and declaring moves would
    // delete the implicit copies, so all are spelled out.
    RemoteConfigData() = default;
    RemoteConfigData(const RemoteConfigData&) = default;
    RemoteConfigData(RemoteConfigData&&) = default;
    RemoteConfigData& operator=(const RemoteConfigData&) = default;
    RemoteConfigData& operator=(RemoteConfigData&&) = default;
    // Makes the class polymorphic, which the dynamic_cast in RemoteConfig::ToDictionary needs to
    // compile.
    virtual ~RemoteConfigData() = default;

    bool IsAdsOff = false;
    bool IsLoadAdsOnStart = true;
    bool IsInterstitialEnabled = true;
    bool IsInterstitialTimeBased = false;
    int InterstitialFrequency = 80;
    bool IsBannerEnabled = true;
    bool IsRewardedEnabled = true;
    bool IsMRecEnabled = false;
    bool IsAppRatingEnabled = true;
    bool IsAppRatingTimeBased = false;
    int64_t AppRatingDuration = 120;
    bool IsOfflinePlayEnabled = true;
    std::optional<TokenTable> AttributionEventTokens;
    // The type is qualified because the member has the same name and hides it inside the class.
    std::optional<OrbiskSDK::GameServerConfig> GameServerConfig;
    std::optional<bool> IsAdMediationOnMainThread;
    bool IsAnalyticsEnabled = true;
    bool IsAdCallbackLogsEnabled = false;
    bool IsAdLogicEnabled = false;
    std::string AdCallbackLogFlags = "load|show|show_fail|skip|close|success";
    std::string AdLogicFlags = "min_inter_for_rewarded|revenue_comparison";
    int AdLogicMinInterstitialForRewarded = 5;

    void Fields(engine::FieldList& f);
};

}  // namespace OrbiskSDK
