/*
 * Implements the fixtures that start the SDK in a world the test steps by hand. Load boots an
 * empty scene, Launch also begins the initialization, and Start or StartOnline waits until it is
 * done. Plain tests run on simulated time, while backend tests also wait in real time, because
 * their answers come from another thread.
 */
#include "sdk_test.h"

#include "content/services.h"
#include "engine/storage/files.h"
#include "engine/storage/settings_file.h"
#include "platform/analytics/remote_values.h"
#include "platform/native_plugin/request_sender.h"
#include "services_sdk/core/utilities/orbisk_callbacks.h"

namespace sdk_test {

using namespace OrbiskSDK;

namespace {

// Moves the wall clock along with the frames, by unscaled time, so it runs on while the game is
// paused. Run is called with different phases, and acting on one alone keeps a frame from being
// counted twice.
struct FrameClock : engine::System {
    void Run(engine::Phase phase) override {
        if (phase == engine::Phase::Input)
            engine::WallClock::Advance(engine::TimeSpan::FromSeconds(engine::Time::RealDelta()));
    }
};

}  // namespace

SdkTest::SdkTest() {
    engine::WallClock::Set(engine::DateTime(2025, 3, 9, 12));
    engine::World::Get<FrameClock>();
    SetRemoteValues("{}");
    // What these tests read is the SDK's own diagnostics, which a player's start leaves out.
    engine::SettingsFile::Set("sdk_log_level", OrbiskSDK::OrbiskLogLevel::Debug);
}

SdkTest::~SdkTest() { EXPECT_EQ(Logged(LoopbackBackend::kSecret), 0) << "the app secret was logged"; }

void SdkTest::Load() {
    // Lets a test call Load itself and Launch or Start later without booting twice.
    if (std::exchange(_isLoaded, true)) return;
    content::InstallServices();
    engine::Scenes::Register("Empty", [](auto&&...) {});
    GetWorld().Boot("Empty");
    Orbisk::AnalyticsAdapter()->SetRemoteConfigClass<RemoteConfigData>();
}

void SdkTest::Launch() {
    Load();
    // Subscribed before Initialize, so a quick finish is counted too.
    OrbiskCallbacks::OnSDKInitialized.Add([this] { ++initialized; });
    Orbisk::Initialize();
}

void SdkTest::Start() {
    Launch();
    ASSERT_TRUE(RunUntil([this] { return initialized > 0; }, 1));
    Step(4);
}

void SdkTest::SetRemoteValues(const std::string& json) {
    std::string& file = platform::LocalRemoteValues::Instance().file;
    file = folder.Root() + "/remote.json";
    engine::files::Write(file, json);
}

void SdkTest::WriteFile(FileType type, const std::string& text) {
    // A test may write a file before the SDK has run and made its folder.
    engine::files::CreateFolder(FileUtils::DataFolder());
    engine::files::Write(FileUtils::PathOf(type), text);
}

std::string SdkTest::ReadFile(FileType type) { return engine::files::Read(FileUtils::PathOf(type)); }

// Jumps the wall clock without running a frame, so game timers do not advance.
void SdkTest::Pass(double seconds) { engine::WallClock::Advance(engine::TimeSpan::FromSeconds(seconds)); }

// The object has to exist by the end of the first step, since the result of Find is used
// unchecked.
void SdkTest::TapObject(std::string_view name) {
    Step();
    Tap(*engine::SceneObject::Find(name));
    Step(2);
}

// These go into the settings before the start, so the services find the loopback server when they
// are set up.
BackendTest::BackendTest() {
    engine::SettingsFile::Set("backend_url", backend.Url());
    engine::SettingsFile::Set("app_id", LoopbackBackend::kAppId);
    engine::SettingsFile::Set("app_secret", LoopbackBackend::kSecret);
    open.orbiskId = "user-1";
    open.countryCode = "NZ";
    settings.isEventCollectionEnabled = true;
    settings.focusInterval = 300;
}

void BackendTest::AnswerOpen() { backend.Answer("/user/open", 200, engine::ToJson(open, engine::JsonForm::Wire)); }

// The limit of 30 seconds is real time, since HTTP takes real time. The frames have zero length,
// so waiting does not move game timers. A condition that already holds returns without a step.
bool BackendTest::Await(const std::function<bool()>& condition) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        GetWorld().Step(0);
    }
    return true;
}

void BackendTest::StartOnline() {
    // Scripted first, or the opening request would get the default empty object.
    AnswerOpen();
    Launch();
    ASSERT_TRUE(Await([this] { return initialized > 0; }));
    Settle();
}

void BackendTest::Settle() {
    // Gives requests raised in this frame a chance to reach the sender; otherwise it could look
    // idle too early.
    GetWorld().Step(0);
    ASSERT_TRUE(Await([] { return engine::World::Get<platform::RequestSender>().IsIdle(); }));
}

std::vector<BackendTest::Call> BackendTest::Events(std::string_view name) const {
    std::vector<Call> events = backend.Calls("/events");
    // The name is inside the signed payload, so each recorded body is parsed to compare it.
    std::erase_if(events, [name](const Call& event) { return event["eventName"] != name; });
    return events;
}

}  // namespace sdk_test
