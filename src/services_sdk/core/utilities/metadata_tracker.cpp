/*
 * Keeps running totals in two records of the same shape: a persistent one, which is the only one
 * written to storage, and one for the current session. Load reads the stored record and subscribes
 * to the session events, whose handlers count sessions and clear the session record. Most
 * increments go through Edit and change both records in one loop, while the getters go through
 * Read, which changes nothing. Passing shouldCallSave as false leaves a change in memory until the
 * next Save, for instance the one at session end.
 */
#include "services_sdk/core/utilities/metadata_tracker.h"

#include "engine/data/date_time.h"
#include "services_sdk/core/utilities/orbisk_callbacks.h"
#include "services_sdk/core/utilities/orbisk_logger.h"
#include "services_sdk/core/utilities/session_utils.h"
#include "services_sdk/core/utilities/storage.h"

namespace OrbiskSDK {
namespace {

constexpr char kSaveKey[] = "metadata";
constexpr char kTag[] = "OrbiskMetadata";

// Gives IncrementLtv and GetRevenue one shared mapping from type to field. IncrementLtv calls it
// before touching a record, so a value that ends in the throw leaves the totals unchanged.
double MetadataSaveData::*RevenueField(RevenueType revenueType) {
    switch (revenueType) {
        case RevenueType::Ad: return &MetadataSaveData::adRevenue;
        case RevenueType::Iap: return &MetadataSaveData::iapRevenue;
    }
    throw std::out_of_range("revenueType");
}

}  // namespace

void MetadataSaveData::Fields(engine::FieldList& f) {
    f("adRevenue", adRevenue);
    f("iapRevenue", iapRevenue);
    f("lifetimeRevenue", lifetimeRevenue);
    f("isBuyer", isBuyer);
    f("interstitialWatchCount", interstitialWatchCount);
    f("interstitialWatchCountForRewarded", interstitialWatchCountForRewarded);
    f("rewardedWatchCount", rewardedWatchCount);
    f("iapCount", iapCount);
    f("sessionCount", sessionCount);
    f("dailySessionCount", dailySessionCount);
    f("lastDailySessionRecordedDate", lastDailySessionRecordedDate);
    f("playtime", playtime);
}

void MetadataTracker::Load() {
    MetadataTracker& tracker = Instance();
    // An empty map marks the first load. Later calls read the stored record again but do not add
    // the listeners twice.
    if (tracker._data.empty()) {
        OrbiskCallbacks::OnSessionStarted.Add(&tracker, &MetadataTracker::OnSessionStarted);
        OrbiskCallbacks::OnSessionEnded.Add(&tracker, &MetadataTracker::OnSessionEnded);
    }
    const std::optional<MetadataSaveData> stored = PlayerPrefUtils::LoadData<MetadataSaveData>(kSaveKey);
    // With nothing stored, the totals start from a default record of zeros.
    tracker._data[MetadataKind::Persistent] = stored.value_or(MetadataSaveData());
    tracker._data[MetadataKind::Session] = {};
    OrbiskLogger::Log("loaded", kTag);
}

const MetadataSaveData& MetadataTracker::Read(MetadataKind kind) {
    // Looks up with find because operator[] would insert an entry, and both Load and Edit take a
    // non-empty map to mean that loading is done. The fallback is static so that the returned
    // reference stays valid.
    static const MetadataSaveData kMissing;
    const auto found = Instance()._data.find(kind);
    return found == Instance()._data.end() ? kMissing : found->second;
}

MetadataTracker::Records& MetadataTracker::Edit() {
    if (Instance()._data.empty()) Load();
    return Instance()._data;
}

void MetadataTracker::Save() {
    PlayerPrefUtils::SaveData(kSaveKey, Read(MetadataKind::Persistent));
    OrbiskLogger::Log("saved", kTag);
}

void MetadataTracker::OnSessionStarted() {
    MetadataSaveData& session = _data[MetadataKind::Session];
    // Assigns a whole new record, so everything but the count returns to its default. Since
    // OnSessionEnded clears the record, the count is normally 1 here, and that 1 is what the
    // lifetime count gains below.
    session = {.sessionCount = session.sessionCount + 1};

    MetadataSaveData& lifetime = _data[MetadataKind::Persistent];
    const std::string today = engine::DateTime::Now().Format("yyyyMMdd");
    // A third start on one day gives 3, and the first start on another day gives 1. On the very
    // first start the date is empty, which equals no string, so the count is 1 as well.
    lifetime.dailySessionCount = lifetime.lastDailySessionRecordedDate == today ? lifetime.dailySessionCount + 1 : 1;
    lifetime.lastDailySessionRecordedDate = today;
    lifetime.sessionCount += session.sessionCount;
    Save();
}

void MetadataTracker::OnSessionEnded() {
    Save();
    _data[MetadataKind::Session] = {};
}

void MetadataTracker::IncrementLtv(double revenue, RevenueType revenueType, bool shouldCallSave) {
    const auto field = RevenueField(revenueType);
    for (auto& [kind, record] : Edit()) {
        if (revenueType == RevenueType::Iap) record.isBuyer = revenue > 0;
        record.*field += revenue;
        // Derived afresh from its two parts, so it cannot drift from them: 2 from ads and 5 from
        // purchases give 7.
        record.lifetimeRevenue = record.adRevenue + record.iapRevenue;
    }
    if (shouldCallSave) Save();
}

void MetadataTracker::IncrementAdWatchCount(AdType adType, std::optional<AdLogic> adLogic, bool shouldCallSave) {
    // Checked before Edit, so a rejected type neither triggers a load nor changes one of the
    // records.
    if (adType != AdType::Rewarded && adType != AdType::Interstitial) throw std::out_of_range("adType");
    for (auto& [kind, record] : Edit()) {
        if (adType == AdType::Rewarded) {
            ++record.rewardedWatchCount;
            continue;
        }
        // These views are counted in the general interstitial count too, so this count is a subset
        // of that one. An empty adLogic never matches.
        if (adLogic == AdLogic::MinInterstitialForRewarded) ++record.interstitialWatchCountForRewarded;
        ++record.interstitialWatchCount;
    }
    if (shouldCallSave) Save();
}

void MetadataTracker::IncrementIapCount(bool shouldCallSave) {
    for (auto& [kind, record] : Edit()) ++record.iapCount;
    if (shouldCallSave) Save();
}

void MetadataTracker::IncrementPlaytime(double playtime, bool shouldCallSave) {
    // The session record gets no playtime, because GetPlaytime asks SessionUtils for the session's
    // figure.
    Edit()[MetadataKind::Persistent].playtime += playtime;
    if (shouldCallSave) Save();
}

double MetadataTracker::GetRevenue(RevenueType revenueType, MetadataKind kind) {
    return Read(kind).*RevenueField(revenueType);
}

double MetadataTracker::GetPlaytime(MetadataKind kind) {
    if (kind == MetadataKind::Persistent) {
        // Zero is taken to mean that nothing has been stored yet, and the session's playtime
        // stands in for it.
        if (const double stored = Read(kind).playtime; stored != 0) return stored;
        OrbiskLogger::Log("Persistent playtime hasn't been saved before, returning session playtime", kTag);
    }
    return SessionUtils::Instance().PlaytimeSeconds();
}

}  // namespace OrbiskSDK
