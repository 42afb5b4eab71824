/*
 * Checks how one analytics event is spelled and passed on to three services, how one-time events
 * are remembered, and when session recording starts. Tests store any earlier data first, boot the
 * game through Start, send events, and then read the call logs of the local services or the saved
 * files. Earlier data has to be stored before the boot, so that the game finds it when it starts.
 */
#include "engine/storage/save_store.h"
#include "engine/ui/button.h"
#include "foundation/analytics/event_id.h"
#include "foundation/analytics/service_event_fail_listener.h"
#include "foundation/analytics/session_recording_manager.h"
#include "foundation/analytics/unique_event_manager.h"
#include "foundation/levels/level_unlocker.h"
#include "foundation/saving/persist_manager.h"
#include "platform/analytics/analytics_service.h"
#include "platform/analytics/design_events.h"
#include "platform/analytics/session_recorder.h"
#include "support/boot_test.h"

namespace game {
namespace {

using testing::ElementsAre;
using Counts = engine::OrderedMap<std::string, int>;
using Names = std::vector<std::string>;

constexpr char kCounters[] = "session_recording";

Names Sent(const platform::CallLog& log, const char* call) {
    Names names;
    for (const auto& arguments : log.Of(call)) names.push_back(arguments.at(0));
    return names;
}

Names Design() { return Sent(platform::DesignEvents::Local().calls, "SendDesignEvent"); }
Names Service() { return Sent(platform::AnalyticsService::Local().calls, "LogEvent"); }
Names Recorded() { return Sent(platform::SessionRecorder::Local().calls, "SendCustomEvent"); }

class AnalyticsTest : public support::BootTest {
protected:
    void Start(bool recording = false, Counts conditions = {}) {
        // Scenes, the resident recording manager and the remote values must all be set before
        // BootToLevel. The remote function captures copies, as it is kept after Start returns.
        UseBareScenes();
        SetResident([](engine::Scene& scene) { scene.Add("Recording").AddComponent<SessionRecordingManager>(); });
        tuneRemote = [=](PrisonRemoteConfig& remote) {
            remote.isSessionRecordingActive = recording;
            remote.sessionRecordingConditions = conditions;
        };
        BootToLevel();
    }

    static AnalyticsManager& Analytics() { return *AnalyticsManager::Instance(); }
    // Four empty parts still leave their separators: "dig" becomes "dig::::" for the design events
    // and "dig____" for the service.
    static void Send(const char* word) { Analytics().SendEvent(word, "", "", "", "", true); }
};

TEST_F(AnalyticsTest, AnEventReachesEachServiceInItsOwnForm) {
    Start(true);
    Analytics().SendEvent(EventId::Block(), "Pickaxe_10x10", EventId::PickaxeUpgrade, "money", "complete", true);
    // The last argument is false, so this event is missing from the service's list below, while
    // the other two receive it.
    Analytics().SendEvent("a", "b", "c", "d", "e", false);

    EXPECT_THAT(Design(), ElementsAre("block_a:pickaxe_10x10:pickaxe_up:money:complete", "a:b:c:d:e"));
    EXPECT_EQ(Recorded(), Design());
    EXPECT_THAT(Service(), ElementsAre("A_Pickaxe10x10_pickUp_money_done"));
}

TEST_F(AnalyticsTest, RefusedNamesAreReportedOnRequest) {
    Start();
    // Without abbreviations the words go out at their own length. The four separators count as
    // well: 36 + 4 = 40 passes, 37 + 4 = 41 is refused.
    Analytics().serviceAbbreviation1 = {};
    auto& listener = Spawn<ServiceEventFailListener>();
    auto& button = Spawn<engine::Button>();
    Spawn<ServiceLogEventButton>([&](auto& made) { made.button = button; });
    Step();
    button.onClick.Raise();
    EXPECT_EQ(Logged("Length\n(no events)\n\nSeparator\n(no events)\n\n"), 1);

    const std::string longest(36, 'x');
    // A word that contains the service's separator is refused too; sent twice, it is listed once.
    for (const std::string& word : {longest, longest + 'y', std::string("a_b"), std::string("a_b")}) Send(word.c_str());
    EXPECT_THAT(Service(), ElementsAre(longest + "____"));
    EXPECT_THAT(listener.LogStates(), testing::EndsWith("Length\n• " + longest + "y____\n\nSeparator\n• a_b____\n\n"));
    EXPECT_TRUE(Recorded().empty());
}

TEST_F(AnalyticsTest, IdsCountDaysFromOneInTheSecondPrison) {
    Start();
    Loader().LevelUnlocker().UnlockLevel(SceneType::Dig2);
    // The stored count starts from zero, so 4 is day 5 in the ids.
    PersistManager::Instance()->SetDayCount(4);

    EXPECT_EQ(EventId::GenerateDayCountId("quest", 3), "questd5x3");
    EXPECT_EQ(EventId::GenerateServiceDayCountId("quest", 2), "quest5D2");
    EXPECT_EQ(EventId::GenerateOneTimeEventId(EventId::GenerateProgressId(2, 5), EventId::GenerateDiamondId(4), "x"),
              "stage2x5_stage_gem_4_x");
}

TEST_F(AnalyticsTest, OneTimeEventsOfAllHandlersAreRememberedTogether) {
    constexpr char kKey[] = "CustomEventProgressionData", kFile[] = "Kelvo/CustomEventProgressionData";
    engine::SaveStore::Save(kKey, EventProgressionData{{"earlier"}}, kFile);
    Start();
    auto& resident = *UniqueEventManager::Instance();
    auto& level = Spawn<CustomEventHandler>();
    Step();

    resident.TrySendUniqueEvent("earlier", "0", "", "", "", "", false);
    level.TrySendUniqueEvent("wall", "1", "", "", "", "", false);
    // The second pass sends nothing. This longer form carries its own words for the service, hence
    // "own____".
    for (int i = 0; i < 2; ++i) resident.TrySendUniqueEvent("gem", "2", "", "", "", "", "own", "", "", "", "");
    EXPECT_THAT(Design(), ElementsAre("1::::", "2::::"));
    EXPECT_THAT(Service(), ElementsAre("own____"));

    GetDataFolder().Reopen();
    EXPECT_THAT(engine::SaveStore::Load(kKey, kFile, EventProgressionData()).excludedEventIdList,
                ElementsAre("earlier", "wall", "gem"));

    // Matches part of an id: "al" is found in "wall" but not in "earlier" or "gem", so "wall" can
    // be sent again.
    level.RemoveExcludedEventIds("al");
    level.TrySendUniqueEvent("wall", "3", "", "", "", "", false);
    EXPECT_EQ(Design().back(), "3::::");
}

TEST_F(AnalyticsTest, RecordingStartsAtTheRemoteCountAndOutlivesAStaleCounter) {
    engine::SaveStore::Save(kCounters, Counts{{"stale::::", 9}}, kCounters);
    Start(true, {{"dig::::", 3}});
    // Game time stands still from here, so the save seen below between 14.5 s and 15.5 s must run
    // on unscaled time.
    engine::Time::SetScale(0);

    for (const char* word : {"stale", "other", "dig", "dig"}) Send(word);
    EXPECT_EQ(Service().size(), 4u);
    EXPECT_FALSE(SessionRecordingManager::HasRecordingStarted());
    Send("dig");
    // The third "dig" reached the count of 3 and started the recording; this fourth one neither
    // starts it again nor adds to the counter, which is saved as 3.
    Send("dig");
    EXPECT_EQ(platform::SessionRecorder::Local().calls.Count("StartRecording"), 1);

    RunFor(14.5f);
    EXPECT_EQ(engine::SaveStore::Load(kCounters, kCounters, Counts()).size(), 1u);
    RunFor(1);
    EXPECT_EQ(engine::SaveStore::Load(kCounters, kCounters, Counts()), (Counts{{"stale::::", 10}, {"dig::::", 3}}));
}

TEST_F(AnalyticsTest, TheStartConditionRecordsAtOnce) {
    Start(true, {{"start", 5}});
    EXPECT_TRUE(SessionRecordingManager::HasRecordingStarted());
}

TEST_F(AnalyticsTest, StoredCountsStartRecordingEvenWithTheSwitchOff) {
    // The stored 2 already meets the condition, so no event is needed.
    engine::SaveStore::Save(kCounters, Counts{{"dig", 2}}, kCounters);
    Start(false, {{"dig", 2}});
    EXPECT_TRUE(SessionRecordingManager::HasRecordingStarted());
}

}  // namespace
}  // namespace game
