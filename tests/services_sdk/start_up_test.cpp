/*
 * Runs the SDK's start from Launch to the point where it reports itself initialized, under good,
 * bad and absent conditions. What the start depends on (stored files, plugin options, the
 * backend's answer) is set up before Launch or Load, since it is read on the way. Tests without a
 * server use SdkTest and move game time with RunFor. Those with one use BackendTest, whose Await
 * runs frames that take no game time, so that waiting for the network does not use up the SDK's
 * own time-outs. The results are read from the ids, the files, the log and the visible texts.
 */
#include "engine/storage/files.h"
#include "engine/storage/preferences.h"
#include "engine/storage/settings_file.h"
#include "platform/device/system_dialog.h"
#include "platform/device/url_opener.h"
#include "platform/native_plugin/local_plugin.h"
#include "sdk_test.h"
#include "services_sdk/core/utilities/orbisk_callbacks.h"
#include "services_sdk/ui/orbisk_ui.h"

namespace sdk_test {
namespace {

using namespace OrbiskSDK;
using engine::ui::VisibleTexts;
using platform::LocalPlugin;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;

// A plain function, so that it can also be handed to Await as a condition.
bool IsShowingDialog() { return engine::FindComponent<platform::SystemDialog>(); }

TEST_F(SdkTest, StartsQuicklyAndQuietlyWithoutABackend) {
    SetRemoteValues(R"({"inter_freq": 33})");
    std::vector<float> ownProgress, adapterProgress;
    // Added before Launch, or the first reports would be missed.
    OrbiskCallbacks::OnLoadingProgress.Add([&](Tag tag, float progress, float) {
        if (tag == Tag::OrbiskSDK) ownProgress.push_back(progress);
        if (tag == Tag::OrbiskAnalytics) adapterProgress.push_back(progress);
    });
    Launch();
    // Launch returns before the start has finished. An id asked for this early is empty and leaves
    // one line in the log.
    EXPECT_EQ(Orbisk::OrbiskId(), "");
    EXPECT_EQ(Logged("Orbisk id is not ready yet!"), 1);
    // The limit is a quarter of a second of game time for the whole start, so no step may sit out
    // a time-out.
    ASSERT_TRUE(RunUntil([this] { return initialized > 0; }, 0.25f));
    EXPECT_EQ(Orbisk::AnalyticsAdapter()->GetRemoteConfigs<RemoteConfigData>()->InterstitialFrequency, 33);

    // Long enough for a late retry or a second notice to show up in the counts below.
    RunFor(20);
    EXPECT_EQ(initialized, 1);
    EXPECT_THAT(ownProgress, ElementsAre(0, 0.25f, 0.5f, 1));
    // The values stand in the order of their arrival, and 0.8 comes before 0.7. A listener cannot
    // rely on the progress of an adapter to rise steadily.
    EXPECT_THAT(adapterProgress, ElementsAre(0.1f, 0.3f, 0.5f, 0.6f, 0.8f, 0.7f, 1));
    EXPECT_EQ(Logged("The open request is not sent: there is no backend."), 1);
    EXPECT_EQ(Logged("App open failed"), 0);
    EXPECT_EQ(Logged("Request Error"), 0);
    EXPECT_EQ(Logged("`ClientId` is being used for `OrbiskId`"), 1);
    EXPECT_EQ(LocalPlugin::Instance().calls.Count("nativeRequest"), 0);
    EXPECT_THAT(VisibleTexts(), IsEmpty());
    // Nothing invisible may stay behind that would take the taps meant for the game.
    EXPECT_FALSE(engine::ui::HitAt({270, 480}));

    const std::string id = Orbisk::ClientId();
    // 26 digits and capitals without I, L, O and U, which is the form of a ULID.
    EXPECT_THAT(id, testing::MatchesRegex("[0-9A-HJKMNP-TV-Z]{26}"));
    EXPECT_TRUE(Orbisk::IsFirstOpen());
    // With no answer from a server the client id serves as both ids, and the pair is stored for
    // the next start.
    EXPECT_EQ(ReadFile(FileType::OrbiskId), fmt::format(R"({{"orbiskId":"{0}","clientId":"{0}"}})", id));
    EXPECT_TRUE(FileUtils::IsFileExists(FileType::OpenResponseCache));
    // Losing focus is what gets the queue written here. An empty queue still gives a file with an
    // empty list.
    GetWorld().SetFocus(false);
    EXPECT_EQ(ReadFile(FileType::OrbiskDataQueue), R"({"queue":[]})");
}

TEST_F(SdkTest, TheSplashCoversTheGameForItsMinimumTime) {
    Start();
    // Now() already includes the time that Start took, so this runs up to 1.4 seconds on the
    // clock, however long the start was. The next 0.2 seconds lead to 1.6, and the splash has to
    // go between the two.
    RunFor(1.4f - static_cast<float>(engine::Time::Now()));
    EXPECT_TRUE(engine::ui::HitAt({10, 10}));
    RunFor(0.2f);
    EXPECT_FALSE(OrbiskUI::Instance()->SplashView());
    EXPECT_TRUE(OrbiskUI::Instance()->OfflineView());
}

TEST_F(SdkTest, DamagedFilesNeverStopTheStartAndAreKeptAside) {
    // Broken in two ways: the list is never closed, and the byte 0xFF cannot occur in UTF-8. The
    // copy set aside must keep even that byte.
    const std::string damaged = "{\"queue\": [1, \xff";
    const std::vector<FileType> types = {FileType::OrbiskDataQueue, FileType::OrbiskId, FileType::OpenResponseCache,
                                         FileType::OfflineSession};
    for (const FileType type : types) WriteFile(type, damaged);
    // The stored totals are damaged as well. They live in the preferences and not in a file of
    // their own, so they have their own message in the log and no copy is looked for.
    engine::Preferences::SetString("com.kelvostudio.orbisk.metadata", "[[");
    Start();
    // Makes the SDK save while the damaged files have just been found, so the checks below also
    // show that saving leaves the copies alone.
    GetWorld().SetFocus(false);
    EXPECT_THAT(Orbisk::OrbiskId(), SizeIs(26));
    EXPECT_EQ(Logged("Failed to load data: "), 1);
    for (const FileType type : types) {
        const std::string path = FileUtils::PathOf(type);
        EXPECT_EQ(engine::files::Read(path + ".unreadable-1"), damaged) << path;
        EXPECT_EQ(Logged(path + " cannot be read: not JSON"), 1) << path;
    }
    // A fresh file has taken the old place and holds the id now in use.
    EXPECT_THAT(ReadFile(FileType::OrbiskId), HasSubstr(Orbisk::OrbiskId()));
}

TEST_F(SdkTest, AFolderInAFilesPlaceIsSetAsideAndTheFileWrittenAgain) {
    const std::vector<FileType> types = {FileType::OrbiskDataQueue, FileType::OrbiskId, FileType::OpenResponseCache};
    // Creating the inner folder also creates a folder at the very path where the SDK expects its
    // file.
    for (const FileType type : types) engine::files::CreateFolder(FileUtils::PathOf(type) + "/inside");
    Start();
    GetWorld().SetFocus(false);
    for (const FileType type : types) {
        const std::string path = FileUtils::PathOf(type);
        // The folder is moved with its contents, not emptied or deleted, which frees the path for
        // the file.
        EXPECT_TRUE(engine::files::FolderExists(path + ".unreadable-1/inside")) << path;
        EXPECT_EQ(Logged(path + " cannot be read: it is not a file"), 1) << path;
    }
    EXPECT_THAT(ReadFile(FileType::OrbiskId), HasSubstr(Orbisk::OrbiskId()));
    EXPECT_EQ(ReadFile(FileType::OrbiskDataQueue), R"({"queue":[]})");
}

TEST_F(SdkTest, AnOfflineStartKeepsTheStoredIdsAndTheCachedAnswer) {
    const std::string cached = R"({"orbiskId":"old","settings":{"isEventCollectionEnabled":true}})";
    WriteFile(FileType::OpenResponseCache, cached);
    WriteFile(FileType::OrbiskId, R"({"orbiskId":"old","clientId":"mine"})");
    Start();
    EXPECT_EQ(Orbisk::OrbiskId(), "old");
    EXPECT_EQ(Orbisk::ClientId(), "mine");
    EXPECT_FALSE(Orbisk::IsFirstOpen());
    // The cached answer has event collection on, but a start without a backend does not put it
    // into force. Its settings stay at their defaults, and the cache file must come through
    // unchanged. The test with status 204 below shows the case in which the cache does count.
    EXPECT_FALSE(Orbisk::AppSettings().isEventCollectionEnabled);
    EXPECT_EQ(ReadFile(FileType::OpenResponseCache), cached);
}

TEST_F(SdkTest, WithoutThePluginNothingStartsAndQuestionsGetHarmlessAnswers) {
    // Has to be set before Launch, which is when the plugin is initialized.
    LocalPlugin::Instance().options.failsToInitialize = true;
    Launch();
    RunFor(10);
    // In a start that worked this would write the queue file. Here it must not, as nothing was
    // started.
    GetWorld().SetFocus(false);
    EXPECT_FALSE(Orbisk::IsReady());
    EXPECT_FALSE(FileUtils::IsFileExists(FileType::OrbiskDataQueue));
    // Callers need not check for the plugin first: each of these questions returns a fixed value
    // instead of failing.
    EXPECT_EQ(Orbisk::GetAppVersion(), "");
    EXPECT_EQ(Orbisk::GetSdkVersion(), "0.8.0");
    EXPECT_EQ(Orbisk::GetConsentStatus(), "Authorized");
    EXPECT_EQ(Core().GetMemoryUsage(), 1);
}

TEST_F(SdkTest, TheReadyNoticeMayComeAsAMessageAndASecondCoreChangesNothing) {
    LocalPlugin::Instance().options.sendsEventsAsMessages = true;
    Start();
    // The second core removes itself, so the reference to it is already empty when it is checked
    // below.
    const engine::Ref<OrbiskCore> second = Spawn<OrbiskCore>();
    // Raises the ready notice once more by hand. It must not run the initialization again, so the
    // counter stays at 1.
    OrbiskCallbacks::InvokeEvent(CallbackType::OnPluginInitialized);
    RunFor(1);
    EXPECT_FALSE(second);
    EXPECT_EQ(Logged("Instance of OrbiskSDK::OrbiskCore already exists, not creating Orbisk"), 1);
    EXPECT_EQ(Logged("Orbisk is already initialized"), 1);
    EXPECT_EQ(initialized, 1);
}

TEST_F(SdkTest, NoCoreIsCreatedWhileQuitting) {
    Load();
    // Quits after the load but before anything has asked for the core. The question that follows
    // must give an empty answer rather than create the core object in a world that is closing.
    GetWorld().Quit();
    EXPECT_EQ(Orbisk::VendorId(), "");
    EXPECT_FALSE(engine::SceneObject::Find("Orbisk"));
}

TEST_F(SdkTest, PopupsAndTheSupportMailGetTheirTexts) {
    // Written before Load, so that the support mail finds the id "me" in place.
    WriteFile(FileType::OrbiskId, R"({"orbiskId":"me","clientId":"c"})");
    Load();
    // Title and message fall back separately: two empty texts give both defaults, while "Now"
    // keeps its place and only the message is replaced.
    Orbisk::ShowForceUpdate("", "");
    Orbisk::ShowForceUpdate("Now", "");
    EXPECT_THAT(LocalPlugin::Instance().calls.Of("showForceUpdate"),
                ElementsAre(ElementsAre("Update Available", "Please update your app from the store."),
                            ElementsAre("Now", "Please update your app from the store.")));

    Orbisk::ShowSupportView("a & b", "1+1");
    // Subject and body are percent-encoded, or the "&" would end the subject and the "+" could be
    // read as a blank. "a & b" becomes a%20%26%20b, and 1+1 becomes 1%2B1. The ids follow after
    // two line breaks, written as %0A.
    EXPECT_THAT(platform::LocalUrlOpener::Instance().Opened(),
                ElementsAre(testing::EndsWith("?subject=a%20%26%20b&body=1%2B1%0A%0AKelvo%20ID%3A%20me%0AIDFV%3A%20" +
                                              Orbisk::VendorId())));
}

struct BadAnswer {
    // An HTTP status, or kHang.
    int status;
    const char* body;
    /// Whether the start has to sit out its time-out.
    bool timesOut;
};

class BadOpenTest : public BackendTest, public testing::WithParamInterface<BadAnswer> {};

TEST_P(BadOpenTest, TheGameStillStartsOnTheDefaults) {
    backend.Answer("/user/open", GetParam().status, GetParam().body);
    Launch();
    // First makes sure that the request has arrived, so the time measured below is spent waiting
    // for the answer.
    ASSERT_TRUE(Await([this] { return !backend.Calls("/user/open").empty(); }));
    if (GetParam().timesOut) {
        // After 7.9 seconds the start is still waiting and after 8.3 it has given up, which puts
        // the limit close to 8 seconds.
        RunFor(7.9f);
        EXPECT_FALSE(Orbisk::IsReady());
        RunFor(0.4f);
    }
    ASSERT_TRUE(Await([this] { return initialized > 0; }));
    // No user id came from the server, so the client id takes its place.
    EXPECT_EQ(Orbisk::OrbiskId(), Orbisk::ClientId());
    EXPECT_FALSE(Orbisk::AppSettings().isEventCollectionEnabled);
    EXPECT_FALSE(IsShowingDialog());
}

// Statuses 500 and 403 are failures that end the wait at once, even when the body is not JSON. The
// other four use up the time-out: no answer, no content, a body that is not JSON, and JSON whose
// settings have the wrong type. The cases are named by index, as a test name may not contain the
// characters found in the bodies.
INSTANTIATE_TEST_SUITE_P(Answers, BadOpenTest,
                         testing::Values(BadAnswer{500, R"({"message":"bad"})", false}, BadAnswer{403, "<html>", false},
                                         BadAnswer{LoopbackBackend::kHang, "", true}, BadAnswer{204, "", true},
                                         BadAnswer{200, "<html>", true}, BadAnswer{200, R"({"settings":7})", true}),
                         [](const auto& info) { return std::to_string(info.index); });

TEST_F(BackendTest, ARefusedConnectionCostsNoTime) {
    // Replaces the fixture's address by a loopback port where no server is expected. Await takes
    // no game time, so the test passes only if the refusal itself lets the start go on.
    engine::SettingsFile::Set("backend_url", "http://127.0.0.1:1/v2");
    Launch();
    EXPECT_TRUE(Await([this] { return initialized > 0; }));
}

TEST_F(BackendTest, ALateAnswerReplacesTheIdButNotTheSettings) {
    backend.Answer("/user/open", 500, R"({"message":"bad"})");
    Launch();
    ASSERT_TRUE(Await([this] { return initialized > 0; }));
    EXPECT_EQ(Logged("App open failed with message: bad"), 1);

    // From here the backend answers properly. The 2.1 seconds give the SDK time to send its
    // request again.
    AnswerOpen();
    RunFor(2.1f);
    ASSERT_TRUE(Await([] { return Orbisk::OrbiskId() == "user-1"; }));
    EXPECT_THAT(ReadFile(FileType::OrbiskId), HasSubstr("user-1"));
    // The game is already running on the default settings, so the late answer changes the id but
    // must not switch event collection on in the middle.
    EXPECT_FALSE(Orbisk::AppSettings().isEventCollectionEnabled);
    RunFor(10);
    // One failure and one success make two calls. Another 10 seconds bring no third, so a success
    // ends the retries.
    EXPECT_THAT(backend.Calls("/user/open"), SizeIs(2));
}

TEST_F(BackendTest, NoContentPutsTheCachedAnswerInForceAndAnOfflineSessionIsReportedOnce) {
    // The cached answer has event collection on. Without it in force, the event awaited below
    // would never reach the backend.
    WriteFile(FileType::OpenResponseCache, engine::ToJson(open, engine::JsonForm::Wire));
    WriteFile(FileType::OfflineSession, R"("77")");
    backend.Answer("/user/open", 204);
    Launch();
    ASSERT_TRUE(Await([this] { return !Events("previous_offline_session").empty(); }));
    EXPECT_EQ(Orbisk::CountryCode(), "NZ");
    EXPECT_EQ(Orbisk::OrbiskId(), "user-1");
    // The stored id is emptied once it has been reported, so the next start does not report the
    // same session again.
    EXPECT_EQ(FileUtils::ReadFromFile<std::string>(FileType::OfflineSession), "");
}

TEST_F(BackendTest, AHardUpdateStopsAtItsGateAndSaysSo) {
    // The odd capitals show that the type is matched without regard to case. No title is given, so
    // the default "Update Available" appears below.
    settings.appUpdate = AppUpdate{.updateType = "hARD", .appVersion = "1.0.1", .message = "Get it"};
    AnswerOpen();
    Launch();
    ASSERT_TRUE(Await([this] { return !Events("force_update_seen").empty(); }));
    RunFor(10);
    // The button opens the address, but the gate stays shut: the SDK is still not ready after the
    // tap.
    TapObject("UpdateButton");
    EXPECT_FALSE(Orbisk::IsReady());
    EXPECT_EQ(initialized, 0);
    EXPECT_THAT(VisibleTexts(), testing::IsSupersetOf({"Update Available", "Get it"}));
    EXPECT_THAT(platform::LocalUrlOpener::Instance().Opened(), SizeIs(1));
}

TEST_F(BackendTest, ASoftUpdateAndRecordsThatAreNotRequiredStopNothing) {
    settings.appUpdate = AppUpdate{.updateType = "soft", .appVersion = "9"};
    // Both records carry a title but are not marked as required, so they must not hold up the
    // start.
    open.compliance = {.tos = BaseComplianceData{.title = "Terms"}, .blocked = BaseComplianceData{.title = "Blocked"}};
    StartOnline();
    EXPECT_TRUE(Core().HasNewAppUpdate(UpdateType::Soft));
    EXPECT_FALSE(IsShowingDialog());

    // On request the terms are shown even though they are not required.
    Orbisk::ShowTermsOfServicePopup(true);
    Step(2);
    EXPECT_THAT(VisibleTexts(), Contains("Terms"));
}

TEST_F(BackendTest, ABlockedUserSeesOnlyThatNoticeAndNeverStarts) {
    // Both notices are required, and the block goes first. The plugin gets a single popup call, so
    // the terms do not follow after it, and accepting does not let the start continue.
    open.compliance = {.tos = BaseComplianceData{true, "Terms"}, .blocked = BaseComplianceData{true, "Blocked"}};
    AnswerOpen();
    Launch();
    ASSERT_TRUE(Await(IsShowingDialog));
    TapObject("AcceptButton");
    RunFor(10);
    EXPECT_THAT(LocalPlugin::Instance().calls.Of("showPopupView"), ElementsAre(Contains("Blocked")));
    EXPECT_EQ(initialized, 0);
}

TEST_F(BackendTest, TheTermsShowAboveTheSplashAndCanBeAccepted) {
    // In order: required, title, text, then two links with label and address, then the button. The
    // second address has the file scheme, so its label "Rules" must not appear. The tags in the
    // text are shown as they are and not taken as formatting.
    open.compliance.tos = {true,    "Terms",       "Be <b>nice</b>", "Privacy", "https://a.example/p",
                           "Rules", "file:///etc", "Agree"};
    StartOnline();
    Step();
    EXPECT_THAT(VisibleTexts(), testing::IsSupersetOf({"Terms", "Be <b>nice</b>", "Privacy", "Agree"}));
    EXPECT_THAT(VisibleTexts(), testing::Not(Contains("Rules")));

    TapObject("Link1");
    EXPECT_THAT(platform::LocalUrlOpener::Instance().Opened(), ElementsAre("https://a.example/p"));
    // The dialog is still open after the link was followed. Only accepting closes it and reports
    // the consent.
    TapObject("AcceptButton");
    EXPECT_FALSE(IsShowingDialog());
    EXPECT_EQ(Logged("OnUserConsentAction called with TOS_ACCEPT"), 1);
}

}  // namespace
}  // namespace sdk_test
