#pragma once

#include <optional>
#include <span>
#include <string>

namespace OrbiskSDK {

struct EnumMember;

enum class AdType { Banner, Interstitial, Rewarded, MRec };

/// Flags.
enum class AdStatus {
    None = 0,
    Load = 1,
    LoadFail = 2,
    Show = 4,
    ShowFail = 8,
    Skip = 16,
    Close = 32,
    Success = 64,
    Impression = 128,
};

enum class AdSource { InLevel, LevelComplete, LevelFail, Restart, InMeta, PopupClose, Other };

enum class AdCategory { Upgrade, Cosmetic, Booster, Income, Gotcha, Level, Other };

/// Flags: the rules by which an interstitial may stand in for a rewarded ad.
enum class AdLogic { None = 0, MinInterstitialForRewarded = 1, RevenueComparison = 2 };

// The words under which they appear in analytics and in the remote configuration.
std::span<const EnumMember> DeclaredMembers(AdType);
std::span<const EnumMember> DeclaredMembers(AdStatus);
std::span<const EnumMember> DeclaredMembers(AdSource);
std::span<const EnumMember> DeclaredMembers(AdCategory);
std::span<const EnumMember> DeclaredMembers(AdLogic);

constexpr AdStatus operator|(AdStatus a, AdStatus b) { return AdStatus{static_cast<int>(a) | static_cast<int>(b)}; }
constexpr AdStatus operator&(AdStatus a, AdStatus b) { return AdStatus{static_cast<int>(a) & static_cast<int>(b)}; }
constexpr AdLogic operator|(AdLogic a, AdLogic b) { return AdLogic{static_cast<int>(a) | static_cast<int>(b)}; }
constexpr AdLogic operator&(AdLogic a, AdLogic b) { return AdLogic{static_cast<int>(a) & static_cast<int>(b)}; }

/// The remote ad switches, as the ad-mediation adapter is started with them.
struct AdConfig {
    bool IsAdsOff = false;
    bool IsBannerAdsEnabled = false;
    bool IsInterstitialAdsEnabled = false;
    bool IsRewardedAdsEnabled = false;
    bool IsMRecAdsEnabled = false;
    bool IsLoadAdsOnStart = false;
    bool IsInterstitialTimeBased = false;
    int InterstitialFrequency = 0;
    std::optional<bool> IsAdMediationOnMainThread;
    bool IsAdCallbackLogsEnabled = false;
    bool IsAdLogicEnabled = false;
    AdStatus AdCallbackLogFlags = AdStatus::None;
    AdLogic AdLogicFlags = AdLogic::None;
    int AdLogicMinInterstitialForRewarded = 0;

    std::string ToString() const;
};

/// One report of ad revenue.
struct AdRevenue {
    std::string Source;
    std::optional<double> Revenue;
    std::string Currency;
    std::optional<int> AdImpressionsCount;
    std::string AdRevenueNetwork;
    std::string AdRevenueUnit;
    std::string AdRevenuePlacement;
    std::string NetworkPlacement;
    std::string AdFormat;
    std::string CreativeIdentifier;
};

}  // namespace OrbiskSDK
