/*
 * Ties the values of the ad enums to their names and their words, and prints the ad switches as
 * text. The tables are compile-time constants, reached through one DeclaredMembers overload per
 * enum, so code that knows just the enum type can find the right one. A new enumerator needs a row
 * in its table as well as its declaration.
 */
#include "services_sdk/data/ad_types.h"

#include <fmt/format.h>

#include "services_sdk/core/utilities/extensions.h"
#include "services_sdk/core/utilities/orbisk_logger.h"

namespace OrbiskSDK {
namespace {

// Converts the value to int so that one row type serves all these enums. Name and word come in as
// views, and the literals passed below live as long as the program.
template <class T>
constexpr EnumMember Member(T value, std::string_view name, std::string_view word) {
    return {static_cast<int>(value), name, word};
}

// The words are written out instead of derived from the names: MRec is mrec, without an
// underscore.
constexpr EnumMember kTypes[] = {
    Member(AdType::Banner, "Banner", "banner"),
    Member(AdType::Interstitial, "Interstitial", "interstitial"),
    Member(AdType::Rewarded, "Rewarded", "rewarded"),
    Member(AdType::MRec, "MRec", "mrec"),
};

// The values are single bits and can be combined: Load | Show is 1 | 4 = 5, a value that has no
// row of its own.
constexpr EnumMember kStatuses[] = {
    Member(AdStatus::None, "None", "none"),
    Member(AdStatus::Load, "Load", "load"),
    Member(AdStatus::LoadFail, "LoadFail", "load_fail"),
    Member(AdStatus::Show, "Show", "show"),
    Member(AdStatus::ShowFail, "ShowFail", "show_fail"),
    Member(AdStatus::Skip, "Skip", "skip"),
    Member(AdStatus::Close, "Close", "close"),
    Member(AdStatus::Success, "Success", "success"),
    Member(AdStatus::Impression, "Impression", "impression"),
};

// There is no None row, because an ad record expresses a missing source with an empty optional.
constexpr EnumMember kSources[] = {
    Member(AdSource::InLevel, "InLevel", "in_level"),
    Member(AdSource::LevelComplete, "LevelComplete", "level_complete"),
    Member(AdSource::LevelFail, "LevelFail", "level_fail"),
    Member(AdSource::Restart, "Restart", "restart"),
    Member(AdSource::InMeta, "InMeta", "in_meta"),
    Member(AdSource::PopupClose, "PopupClose", "popup_close"),
    Member(AdSource::Other, "Other", "other"),
};

constexpr EnumMember kCategories[] = {
    Member(AdCategory::Upgrade, "Upgrade", "upgrade"), Member(AdCategory::Cosmetic, "Cosmetic", "cosmetic"),
    Member(AdCategory::Booster, "Booster", "booster"), Member(AdCategory::Income, "Income", "income"),
    Member(AdCategory::Gotcha, "Gotcha", "gotcha"),    Member(AdCategory::Level, "Level", "level"),
    Member(AdCategory::Other, "Other", "other"),
};

// The word for MinInterstitialForRewarded is shorter than its name, so it cannot be worked out
// from the name. Both rules together give 1 | 2 = 3.
constexpr EnumMember kLogics[] = {
    Member(AdLogic::None, "None", "none"),
    Member(AdLogic::MinInterstitialForRewarded, "MinInterstitialForRewarded", "min_inter_for_rewarded"),
    Member(AdLogic::RevenueComparison, "RevenueComparison", "revenue_comparison"),
};

}  // namespace

// The argument serves only to pick the overload, and its value is ignored. The spans point at
// arrays with static storage, so callers may keep them.
std::span<const EnumMember> DeclaredMembers(AdType) { return kTypes; }
std::span<const EnumMember> DeclaredMembers(AdStatus) { return kStatuses; }
std::span<const EnumMember> DeclaredMembers(AdSource) { return kSources; }
std::span<const EnumMember> DeclaredMembers(AdCategory) { return kCategories; }
std::span<const EnumMember> DeclaredMembers(AdLogic) { return kLogics; }

std::string AdConfig::ToString() const {
    std::vector<std::string> lines;
    // Takes any type that fmt can print, so texts and numbers share one line format.
    const auto add = [&lines](const char* name, const auto& value) {
        lines.push_back(fmt::format("{}: {}", name, value));
    };
    add("IsAdsOff", FlagText(IsAdsOff));
    add("IsBannerAdsEnabled", FlagText(IsBannerAdsEnabled));
    add("IsInterstitialAdsEnabled", FlagText(IsInterstitialAdsEnabled));
    add("IsRewardedAdsEnabled", FlagText(IsRewardedAdsEnabled));
    add("IsMRecAdsEnabled", FlagText(IsMRecAdsEnabled));
    add("IsLoadAdsOnStart", FlagText(IsLoadAdsOnStart));
    add("IsInterstitialTimeBased", FlagText(IsInterstitialTimeBased));
    add("InterstitialFrequency", InterstitialFrequency);
    // An unset choice leaves nothing after the colon, since there is no flag to print.
    add("IsAdMediationOnMainThread", IsAdMediationOnMainThread ? FlagText(*IsAdMediationOnMainThread) : "");
    add("IsAdCallbackLogsEnabled", FlagText(IsAdCallbackLogsEnabled));
    add("IsAdLogicEnabled", FlagText(IsAdLogicEnabled));
    add("AdCallbackLogFlags", EnumExtensions::ToString(AdCallbackLogFlags));
    add("AdLogicFlags", EnumExtensions::ToString(AdLogicFlags));
    // The line break goes between entries, so the text does not end with one.
    return fmt::format("{}", fmt::join(lines, "\n"));
}

}  // namespace OrbiskSDK
