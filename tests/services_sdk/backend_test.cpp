/*
 * Checks the traffic between the SDK and its backend: the wire form of calls, the retry of failed
 * requests, the queue file that carries them to the next run, and the health check that can hold
 * batches back. Most tests start online against a local web backend, give it an answer per path,
 * let the traffic settle and then read the recorded calls. Others start without it and look at the
 * native plugin's sends or the failed list. Queue files and settings have to be in place before
 * the start, which reads them.
 */
#include "engine/storage/files.h"
#include "platform/device/system_dialog.h"
#include "platform/native_plugin/local_plugin.h"
#include "sdk_test.h"
#include "services_sdk/core/orbisk_settings.h"
#include "services_sdk/core/utilities/metadata_tracker.h"
#include "services_sdk/core/utilities/orbisk_callbacks.h"
#include "services_sdk/core/utilities/session_utils.h"
#include "services_sdk/modules/cmp_service.h"

namespace sdk_test {
namespace {

using namespace OrbiskSDK;
using platform::LocalPlugin;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;

// Joins the member names in document order, so a comparison pins the order of the keys as well as
// their presence.
std::string KeysOf(const engine::JsonReader& object) {
    std::vector<std::string> keys;
    for (const engine::JsonReader& member : object.Members()) keys.push_back(member.Key());
    return fmt::format("{}", fmt::join(keys, " "));
}

// The payloads compared below begin with these keys. There is no trailing space, so whatever is
// appended has to bring its own.
const std::string kBaseKeys =
    "platform sandbox idfa idfv gpsAdId androidId orbiskId clientId bundleId appVersion appBuildNumber sdkVersion "
    "engineVersion deviceLang deviceModel deviceCpuArch deviceOsVersion deviceTimeZoneOffset devicePushToken "
    "firstInstallTime realTimeSinceStartup isFirstOpen";

// Counts at the plugin, which also works for tests that run without the web backend.
int NativeSends() { return LocalPlugin::Instance().calls.Count("nativeRequest"); }

/// A request whose back-off is long over.
Request OldFailure(int number = 0) {
    // Only the try count is set, not the time of the last try. The number ends up as the level,
    // which lets a test tell otherwise equal requests apart.
    return {.type = RequestType::Events,
            .method = "POST",
            .url = OrbiskAPIEnvironment::Events(),
            .tryCount = 3,
            .data = fmt::format(R"({{"eventName":"old","level":{}}})", number)};
}

TEST_F(BackendTest, TheOpenCallArrivesSignedInItsWireForm) {
    StartOnline();
    const Call call = backend.Calls("/user/open").at(0);
    EXPECT_EQ(KeysOf(call.Envelope()), "isOffline isFail sessionId data");
    EXPECT_EQ(KeysOf(call.Payload()), kBaseKeys + " token consentStatus ua");
    EXPECT_EQ(KeysOf(*call.Payload().Member("ua")),
              "adId network adGroup campaign creative clickLabel trackerName trackerToken costType costCurrency "
              "fbInstallReferrer");
    EXPECT_EQ(call["platform"], "android");
    EXPECT_EQ(call["orbiskId"], "");
    EXPECT_EQ(call["clientId"], Orbisk::ClientId());
    EXPECT_EQ(call["gpsAdId"], Orbisk::GetAdvertisementId());
    EXPECT_EQ(call["isFirstOpen"], "true");
    EXPECT_THAT(call["deviceTimeZoneOffset"], testing::MatchesRegex("-?[0-9]{2}:[0-9]{2}:00"));

    // The id comes with the answer to the open call, so it is known only from here on, and it is
    // kept in the cache file too.
    EXPECT_EQ(Orbisk::OrbiskId(), "user-1");
    EXPECT_THAT(ReadFile(FileType::OpenResponseCache), HasSubstr("user-1"));
    EXPECT_EQ(Events("session_start").at(0)["activityKind"], "session");
    // On a first open, app_open is sent under the kind "install" rather than as an ordinary event.
    EXPECT_EQ(Events("app_open").at(0)["activityKind"], "install");
}

TEST_F(BackendTest, EventsArriveInTheirWireForm) {
    settings.isDiagnosticsEnabled = true;
    StartOnline();
    // Raised before the level starts, so that the events below carry 1.5 as their ltv.
    MetadataTracker::IncrementLtv(1.5, RevenueType::Ad);
    Orbisk::LevelStarted(3, "Dig");
    Pass(2);
    // A name and value pair goes into "values", while the single text "note" becomes "customData".
    // The large number is 2^53 + 1, which would not survive a trip through a double.
    Orbisk::LevelFailed(3, "Dig", Params::New().Set("big", int64_t{9007199254740993}).Set("a", "\"b\"").Set("note"));
    Orbisk::AdImpression("banner");
    Settle();

    const Call start = Events("start").at(0), fail = Events("fail").at(0), ad = Events("banner").at(0);
    EXPECT_EQ(KeysOf(start.Payload()),
              kBaseKeys + " activityKind eventName eventOrder eventTimestamp level levelName levelTime ltv parameters");
    EXPECT_EQ(start.Envelope().Member("sessionId")->AsInteger(), SessionUtils::Instance().SessionId());
    EXPECT_EQ(start["parameters"], R"({"values":"","customData":""})");
    // Four fields are joined for one comparison: "user-1", "Dig", a level time of 0 and an ltv of
    // 1.5.
    EXPECT_EQ(start["orbiskId"] + start["levelName"] + start["levelTime"] + start["ltv"], "user-1Dig01.5");
    EXPECT_EQ(fail["levelTime"], "2000");
    EXPECT_EQ(std::stoi(fail["eventOrder"]), std::stoi(start["eventOrder"]) + 1);
    // The two seconds passed appear as 2,000 in levelTime, in milliseconds, and as 2,000,000
    // between the timestamps, in microseconds.
    EXPECT_EQ(std::stoll(fail["eventTimestamp"]) - std::stoll(start["eventTimestamp"]), 2'000'000);
    EXPECT_EQ(fail.Payload().Member("parameters")->Member("values")->Text(), R"({"big":9007199254740993,"a":"\"b\""})");
    EXPECT_EQ(fail.Payload().Member("parameters")->Member("customData")->Text(), "note");
    // An event that belongs to no level carries -1.
    EXPECT_EQ(ad["activityKind"] + ad["level"], "ad_impression-1");
}

TEST_F(BackendTest, AConsentResultIsReportedAndUpdatesTheUser) {
    StartOnline();
    std::vector<AuthorizationStatus> results;
    OrbiskCallbacks::OnConsentResulted.Add([&](AuthorizationStatus status) { results.push_back(status); });
    int successes = 0;
    // Counts only calls without an error: declining is a valid result of the dialog, not a
    // failure.
    CmpService::Instance().ShowCmp([&](const std::optional<CmpError>& error) { successes += !error; });
    TapObject("DeclineButton");
    Settle();

    EXPECT_THAT(results, ElementsAre(AuthorizationStatus::Denied));
    EXPECT_EQ(successes, 1);
    EXPECT_FALSE(CmpService::Instance().CanShowPersonalizedAds());
    EXPECT_EQ(Events("set_consent_status").at(0)["activityKind"], "att_update");
    const Call update = backend.Calls("/user/update").at(0);
    EXPECT_EQ(update["consentStatus"], "Denied");
    EXPECT_EQ(update["gpsAdId"], "");
}

TEST_F(BackendTest, TheSendRuleFollowsTheKeysAndTheBackendsSettings) {
    settings.disabledActivityKinds = {"event", "att_update"};
    settings.disabledEventNames = {"noisy", "app_open"};
    StartOnline();
    // The open event passes although both its name and its kind are listed as disabled.
    EXPECT_TRUE(Core().CanSendEvent("app_open", ActivityKind::Event));
    // The capital letter sets this name apart from the listed "noisy", and it passes.
    EXPECT_TRUE(Core().CanSendEvent("Noisy", ActivityKind::AdImpression));
    EXPECT_FALSE(Core().CanSendEvent("x", ActivityKind::AttUpdate));
    EXPECT_EQ(Logged("Activity kind AttUpdate was disabled from remote app settings."), 1);
    EXPECT_FALSE(Core().CanSendEvent("noisy"));
    EXPECT_EQ(Logged("Event noisy was disabled from remote app settings."), 1);
    Orbisk::Settings()->appSecret.clear();
    // Without the app secret even the open event, which no remote setting could stop, is refused.
    EXPECT_FALSE(Core().CanSendEvent("app_open", ActivityKind::Event));
}

TEST_F(SdkTest, RestoredEventsAreDroppedWhileCollectionIsOffButOtherRequestsGoOut) {
    Request update = OldFailure();
    update.type = RequestType::UserUpdate;
    // Written before the start, which restores it. Of the two requests the event is dropped with a
    // log line and only the user update reaches the plugin.
    WriteFile(FileType::OrbiskDataQueue, engine::ToJson(QueueData{{OldFailure(), update}}));
    Start();
    EXPECT_EQ(Logged("no call api"), 1);
    EXPECT_EQ(NativeSends(), 1);
}

TEST_F(BackendTest, AFailedEventIsRetriedWithAGrowingPauseUntilItArrives) {
    StartOnline();
    backend.Answer("/events", 503);
    Orbisk::Event("dig", 1);
    Settle();
    size_t tries = 1;
    // The pause doubles from 2 to 32 seconds and then starts over at 1. Each round checks that
    // nothing is sent when the pause has just passed and that one try follows a hundredth of a
    // second later.
    for (const int pause : {2, 4, 8, 16, 32, 1}) {
        Pass(pause);
        Settle();
        EXPECT_THAT(Events("dig"), SizeIs(tries)) << pause;
        // The backend recovers before the last try, so the seventh send is the one that gets
        // through.
        if (pause == 1) backend.Answer("/events", 200);
        Pass(0.01);
        Settle();
        EXPECT_THAT(Events("dig"), SizeIs(++tries)) << pause;
    }
    const std::vector<Call> sent = Events("dig");
    EXPECT_FALSE(sent.front().Envelope().Member("isFail")->AsBool());
    EXPECT_TRUE(sent.back().Envelope().Member("isFail")->AsBool());
    // A retry changes the envelope, where isFail turns true, but not the payload, so the event
    // keeps its original order number and timestamp.
    EXPECT_EQ(sent.back().Payload().Dump(), sent.front().Payload().Dump());
    EXPECT_THAT(Core().FailedRequests(), IsEmpty());
}

TEST_F(BackendTest, WhatFailsBeforeOrAtQuitIsInTheQueueFile) {
    LocalPlugin::Instance().options.drainAtQuit = 30;
    StartOnline();
    backend.Answer("/events", 500);
    Orbisk::Event("dig", 1);
    Settle();
    GetWorld().Quit();

    std::vector<std::string> names;
    // Reads the file itself, since the world has already quit. The order of the three entries is
    // left open.
    const QueueData stored = FileUtils::ReadFromFile<QueueData>(FileType::OrbiskDataQueue).value();
    for (const Request& request : stored.queue)
        names.push_back(engine::JsonReader::Parse(request.data).Member("eventName")->Text());
    EXPECT_THAT(names, testing::UnorderedElementsAre("dig", "session_end", "diagnostic"));
    EXPECT_EQ(KeysOf(engine::JsonReader::Parse(ReadFile(FileType::OrbiskDataQueue)).Member("queue")->Elements().at(0)),
              "type method url tryCount statusCode isOffline isFail lastTryTs sessionId data");
}

TEST_F(BackendTest, TheNextRunDeliversTheQueueFile) {
    WriteFile(FileType::OrbiskDataQueue, engine::ToJson(QueueData{{OldFailure(1), OldFailure(2)}}));
    StartOnline();
    EXPECT_THAT(Events("old"), SizeIs(2));
}

TEST_F(BackendTest, LosingFocusSendsOneBatchAndSavesTheRest) {
    settings.isRequestLogicEnabled = true;
    StartOnline();
    // Puts 25 requests into the list with levels 0 to 24. Losing focus sends a single batch of
    // ten, the newest ones with levels 15 to 24, and moves the other 15 to the file, which empties
    // the list.
    for (int i = 0; i < 25; ++i) Core().Api().EnqueueFailRequest(OldFailure(i));
    GetWorld().SetFocus(false);
    Settle();
    ASSERT_THAT(Events("old"), SizeIs(10));
    for (const Call& call : Events("old")) EXPECT_GE(std::stoi(call["level"]), 15);
    EXPECT_THAT(Events("session_end"), SizeIs(1));
    EXPECT_THAT(Core().FailedRequests(), IsEmpty());

    GetWorld().SetFocus(true);
    // Regaining focus brings the 15 back with their try count reset from 3 to 0.
    EXPECT_THAT(Core().FailedRequests(),
                testing::AllOf(SizeIs(15), testing::Each(testing::Field(&Request::tryCount, 0))));
}

TEST_F(SdkTest, RequestsThatCannotBeSavedStayInTheList) {
    Start();
    // A folder at the path of the queue file makes writing it fail. The request must then stay in
    // memory, or it would be lost.
    engine::files::CreateFolder(FileUtils::PathOf(FileType::OrbiskDataQueue));
    Core().EnqueueRequest(OldFailure());
    Core().SaveQueue();
    EXPECT_THAT(Core().FailedRequests(), SizeIs(1));
}

TEST_F(BackendTest, OnlyAnUnusualSuccessOfTheHealthCheckHoldsBatchesBack) {
    settings.isRequestLogicEnabled = true;
    StartOnline();
    // A success other than the usual 200 switches the circuit breaker on.
    backend.Answer("/user/health", 204);
    RunFor(1.1f);
    ASSERT_TRUE(Await([] { return Core().IsCircuitBreakerEnabled(); }));
    EXPECT_EQ(backend.Calls("/user/health").at(0).body, "");

    // A plain error leaves the breaker as it is: the batch below is still held back, so the number
    // of sends does not move.
    backend.Answer("/user/health", 500);
    Core().CheckApiHealth();
    ASSERT_TRUE(Await([this] { return Logged("Protocol Error: ") > 0; }));
    const int before = NativeSends();
    Core().Api().EnqueueFailRequest(OldFailure());
    Core().ProcessQueue(true, true);
    EXPECT_EQ(NativeSends(), before);

    backend.Answer("/user/health", 200, "{}");
    // Leaves time for the regular check to come round again; its 200 releases the breaker.
    RunFor(300);
    EXPECT_TRUE(Await([] { return !Core().IsCircuitBreakerEnabled(); }));
}

TEST_F(SdkTest, TheFailedListIsCappedAndIgnoresUnreadableReports) {
    Load();
    Core().OnFailedRequest("not json");
    EXPECT_THAT(Core().FailedRequests(), IsEmpty());
    // One report more than the limit of 250. The data of a report is itself JSON, and only its
    // inner "data" is kept, here "inner".
    for (int i = 0; i < 251; ++i) Core().OnFailedRequest(R"({"url":"u","data":"{\"data\":\"inner\"}"})");
    EXPECT_THAT(Core().FailedRequests(),
                testing::AllOf(SizeIs(250), testing::Each(testing::Field(&Request::data, "inner"))));
    EXPECT_EQ(Logged("Failed queue size $250"), 1);
}

TEST_F(BackendTest, LowMemoryAndTheReferrerAreReported) {
    settings.isMemoryUsageEnabled = settings.isDiagnosticsEnabled = true;
    LocalPlugin::Instance().options.installReferrer = "utm=a";
    StartOnline();
    RunFor(1.1f);
    GetWorld().SendLowMemory();
    Settle();
    // The values travel as JSON text inside the JSON payload and need a second parse.
    const auto figures =
        Events("diagnostic_low_memory").at(0).Payload().Member("parameters")->Member("values")->ParseEmbedded();
    EXPECT_EQ(KeysOf(figures), "fps memory_total memory_usage memory_usage_percentage");
    EXPECT_GT(figures.Member("memory_usage")->AsInteger(), 0);
    EXPECT_EQ(Events("android_referral").at(0)["parameters"], R"({"values":"{}","customData":"utm=a"})");
}

TEST_F(BackendTest, AvatarsLoadOrTheTaskFails) {
    StartOnline();
    // Sets the answer, starts the request and waits for its end, so the returned task is already
    // done whether it succeeded or failed.
    const auto fetch = [this](int status, const char* body) {
        backend.Answer("/user/avatars", status, body);
        const auto task = Orbisk::GetAvatars();
        EXPECT_TRUE(Await([&] { return task.IsDone(); }));
        return task;
    };
    EXPECT_THAT(fetch(200, R"({"avatars":["a","b"]})").Result().avatars, ElementsAre("a", "b"));
    EXPECT_THAT(fetch(500, R"({"message":"bad"})").Error(), HasSubstr("bad"));
    // A status of success is not enough: a body that cannot be read as JSON fails the task, and so
    // does a 204.
    EXPECT_EQ(fetch(200, "<html>").Status(), platform::TaskStatus::Failed);
    EXPECT_EQ(fetch(204, "").Status(), platform::TaskStatus::Failed);
}

TEST_F(SdkTest, AnAcknowledgementSpeaksForItsResponse) {
    // The web request succeeded, but the body says otherwise and wins. The status of 202 is copied
    // into the data, although the body does not contain it.
    const Response<AckResponse> response({platform::HttpOutcome::Success, 202, R"({"success":false,"message":"no"})"});
    EXPECT_FALSE(response.Success);
    EXPECT_EQ(response.Message, "no");
    EXPECT_EQ(response.data->status, 202);
}

}  // namespace
}  // namespace sdk_test
