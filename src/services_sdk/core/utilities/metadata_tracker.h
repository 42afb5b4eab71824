#pragma once

#include <map>
#include <optional>
#include <string>

#include "services_sdk/core/utilities/singleton.h"
#include "services_sdk/data/ad_types.h"

namespace engine {
class FieldList;
}

namespace OrbiskSDK {

enum class MetadataKind { Persistent, Session };
enum class RevenueType { Ad, Iap };

struct MetadataSaveData {
    double adRevenue = 0;
    double iapRevenue = 0;
    double lifetimeRevenue = 0;
    bool isBuyer = false;
    int interstitialWatchCount = 0;
    int interstitialWatchCountForRewarded = 0;
    int rewardedWatchCount = 0;
    int iapCount = 0;
    int sessionCount = 0;
    int dailySessionCount = 0;
    /// The local day of the last session, as "yyyyMMdd".
    std::optional<std::string> lastDailySessionRecordedDate;
    /// Seconds.
    double playtime = 0;

    void Fields(engine::FieldList& f);
};

/// The player's running totals, for the install's whole life and for the current session.
class MetadataTracker : public Singleton<MetadataTracker> {
public:
    static void Load();

    static void IncrementLtv(double revenue, RevenueType revenueType, bool shouldCallSave = true);
    /// For interstitials and rewarded ads only; any other type throws.
    static void IncrementAdWatchCount(AdType adType, std::optional<AdLogic> adLogic = {}, bool shouldCallSave = true);
    static void IncrementIapCount(bool shouldCallSave = true);
    static void IncrementPlaytime(double playtime, bool shouldCallSave = true);

    static double GetLtv(MetadataKind kind) { return Read(kind).lifetimeRevenue; }
    static double GetRevenue(RevenueType revenueType, MetadataKind kind);
    static int GetInterstitialWatchedCount(MetadataKind kind) { return Read(kind).interstitialWatchCount; }
    static int GetInterstitialWatchCountForRewarded(MetadataKind kind) {
        return Read(kind).interstitialWatchCountForRewarded;
    }
    static int GetRewardedWatchedCount(MetadataKind kind) { return Read(kind).rewardedWatchCount; }
    static int GetIapCount(MetadataKind kind) { return Read(kind).iapCount; }
    static int GetSessionCount(MetadataKind kind) { return Read(kind).sessionCount; }
    static int GetDailySessionCount(MetadataKind kind) { return Read(kind).dailySessionCount; }
    static bool IsBuyer(MetadataKind kind) { return Read(kind).isBuyer; }
    static double GetPlaytime(MetadataKind kind);

private:
    using Records = std::map<MetadataKind, MetadataSaveData>;

    static const MetadataSaveData& Read(MetadataKind kind);
    /// Loads first if need be, so that a change never overwrites the stored totals with fresh ones.
    static Records& Edit();
    static void Save();

    void OnSessionStarted();
    void OnSessionEnded();

    Records _data;
};

}  // namespace OrbiskSDK
