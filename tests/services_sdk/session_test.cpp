/*
 * Checks how session time, play time and the stored totals react to lost focus, pauses and a new
 * session. SessionTest brings the SDK up and restarts the session, so that second counts begin at
 * zero. Time then moves through Pass, which shifts the wall clock without a frame, so the sums are
 * exact. The totals tests write the preferences entry before Start, because the totals are built
 * on what is stored there.
 */
#include "engine/storage/preferences.h"
#include "sdk_test.h"
#include "services_sdk/core/utilities/diagnostic_utils.h"
#include "services_sdk/core/utilities/metadata_tracker.h"
#include "services_sdk/core/utilities/session_utils.h"

namespace sdk_test {
namespace {

using namespace OrbiskSDK;
using enum MetadataKind;
using Tracker = MetadataTracker;

/// Begins with a session that has just started.
class SessionTest : public SdkTest {
protected:
    // The start has already begun one session, so after this restart the fixture has used up two.
    // The daily count of 2 further down comes from here.
    SessionTest() {
        Start();
        session.EndSession();
        session.StartSession();
    }

    void StayAway(double seconds) {
        GetWorld().SetFocus(false);
        Pass(seconds);
        GetWorld().SetFocus(true);
    }

    SessionUtils& session = SessionUtils::Instance();
};

TEST_F(SessionTest, OnlyAnAbsenceLongerThanTheIntervalStartsANewSession) {
    const int64_t first = session.SessionId();
    Pass(10);
    // 300 seconds is still within the interval, so the session goes on: 10 + 300 = 310 seconds of
    // session, of which only the first 10 are play.
    StayAway(300);
    EXPECT_EQ(session.SessionId(), first);
    EXPECT_EQ(session.SessionTimeSeconds(), 310);
    EXPECT_EQ(session.PlaytimeSeconds(), 10);

    StayAway(301);
    // Ids count milliseconds of the wall clock, so the new one lies 10 + 300 + 301 = 611 seconds
    // after the first.
    EXPECT_EQ(session.SessionId(), first + 611'000);
    EXPECT_EQ(session.PlaytimeSeconds(), 0);
}

TEST_F(SessionTest, AnAbsenceDuringAnAdCountsOnce) {
    Pass(100);
    session.PauseSession();
    Pass(5);
    StayAway(20);
    Pass(3);
    session.ResumeSession();
    // The absence lies inside the pause, so the two must not be added up separately: 5 + 20 + 3 =
    // 28.
    EXPECT_EQ(session.UnfocusTime(), 28);
    EXPECT_EQ(session.PlaytimeSeconds(), 100);
}

TEST_F(SessionTest, EachStretchOfPlayIsStoredOnce) {
    Pass(10);
    EXPECT_EQ(Tracker::GetPlaytime(Persistent), 10);
    StayAway(5);
    Pass(10);
    StayAway(1000);
    Pass(7);
    StayAway(1);
    // 10 + 10 + 7 = 27, although the total was also read in mid-stretch. The 1000 seconds away
    // began a new session, which holds just the last 7.
    EXPECT_EQ(Tracker::GetPlaytime(Persistent), 27);
    EXPECT_EQ(Tracker::GetPlaytime(Session), 7);
}

TEST_F(SessionTest, SessionsAreCountedInAllAndByDay) {
    EXPECT_EQ(Tracker::GetDailySessionCount(Persistent), 2);
    StayAway(24 * 3600);
    EXPECT_EQ(Tracker::GetDailySessionCount(Persistent), 1);
    EXPECT_EQ(Tracker::GetSessionCount(Persistent), 3);
    EXPECT_EQ(Tracker::GetSessionCount(Session), 1);
}

TEST_F(SdkTest, TotalsBuildOnTheStoredOnesAndOutlastTheSession) {
    const std::string key = "com.kelvostudio.orbisk.metadata";
    engine::Preferences::SetString(key, R"({"adRevenue": 2, "rewardedWatchCount": 4, "unknown": 1})");
    Start();
    Tracker::IncrementLtv(0.5, RevenueType::Iap);
    Tracker::IncrementAdWatchCount(AdType::Rewarded);
    Tracker::IncrementAdWatchCount(AdType::Interstitial, AdLogic::RevenueComparison);
    Tracker::IncrementAdWatchCount(AdType::Interstitial, AdLogic::MinInterstitialForRewarded);
    EXPECT_THROW(Tracker::IncrementAdWatchCount(AdType::Banner), std::out_of_range);
    EXPECT_EQ(Tracker::GetLtv(Session), 0.5);
    EXPECT_EQ(Tracker::GetRewardedWatchedCount(Session), 1);

    SessionUtils::Instance().EndSession();
    EXPECT_FALSE(Tracker::IsBuyer(Session));
    folder.Reopen();
    const auto stored = engine::FromJson<MetadataSaveData>(engine::Preferences::GetString(key));
    // The stored 2 and the new 0.5 make 2.5. Below, both interstitials enter the general count,
    // whatever their logic, and one of them also enters the count for rewarded.
    EXPECT_EQ(stored.lifetimeRevenue, 2.5);
    EXPECT_TRUE(stored.isBuyer);
    EXPECT_EQ(stored.rewardedWatchCount, 5);
    EXPECT_EQ(stored.interstitialWatchCount, 2);
    EXPECT_EQ(stored.interstitialWatchCountForRewarded, 1);
    EXPECT_EQ(stored.lastDailySessionRecordedDate, "20250309");
}

// The stored values must be read before the early increment is saved, or 2 + 1 would come out as
// 1.
TEST_F(SdkTest, AChangeBeforeTheStartKeepsTheStoredTotals) {
    engine::Preferences::SetString("com.kelvostudio.orbisk.metadata", R"({"iapCount": 2, "sessionCount": 7})");
    Tracker::IncrementIapCount();
    Start();
    EXPECT_EQ(Tracker::GetIapCount(Persistent), 3);
    EXPECT_EQ(Tracker::GetSessionCount(Persistent), 8);
}

TEST_F(BackendTest, TheFrameRateIsLoggedOnceAMinuteDespitePausedFrames) {
    settings.isDiagnosticsEnabled = true;
    StartOnline();
    engine::Time::SetScale(0);
    Step(5);
    engine::Time::SetScale(1);
    RunFor(55);
    EXPECT_EQ(Logged("Average FPS"), 0);
    // 150 frames of 1/25 second add 6 seconds to the 55, which takes the clock past the minute.
    for (int i = 0; i < 150; ++i) GetWorld().Step(1 / 25.0f);
    EXPECT_EQ(Logged("Average FPS: 25"), 1);
    EXPECT_EQ(DiagnosticUtils::Instance().MemoryUsage, 0);
}

}  // namespace
}  // namespace sdk_test
