/*
 * Drives the local native plugin through the bridge: find a class, then call its methods by name.
 * Initialize() fetches the player's activity, hands the controller a callback proxy and returns
 * the controller, on which a test makes further calls. What comes back is recorded in two places,
 * proxy events in the events list and scene messages in the Receiver. Both arrive in later frames,
 * so tests advance time or step before they look.
 */
#include "engine/data/date_time.h"
#include "engine/storage/settings_file.h"
#include "platform/device/device.h"
#include "platform/device/system_dialog.h"
#include "platform/native_plugin/local_plugin.h"
#include "support/temporary_data_folder.h"
#include "support/world_test.h"

namespace platform {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// Takes the place of the SDK's core.
struct Receiver : engine::Component {
    std::vector<std::string> messages;

    bool OnMessage(std::string_view name, const std::string& argument) override {
        messages.push_back(fmt::format("{} {}", name, argument));
        return true;
    }
};

class NativePluginTest : public support::WorldTest {
protected:
    NativeHandle Initialize() {
        const auto activity = bridge.FindClass(NativeBridge::kPlayerClass)->Get<NativeHandle>("currentActivity");
        const auto proxy =
            MakeProxy("Callback", "onEvent", [this](const std::string& text) { events.push_back(text); });
        return bridge.FindClass(LocalPlugin::kControllerClass)
            ->Call<NativeHandle>("initializePlugin", activity, "{}", proxy);
    }

    support::TemporaryDataFolder folder;
    NativeBridge& bridge = NativeBridge::Get();
    PluginOptions& options = LocalPlugin::Instance().options;
    Receiver& receiver = engine::SceneObject::Create("Orbisk").AddComponent<Receiver>();
    std::vector<std::string> events;
};

TEST_F(NativePluginTest, ReportsReadyInALaterFrameEvenWhilePaused) {
    // Game time stands still at scale 0, so the 0.5 s delay has to run on unscaled time: nothing
    // after 0.4 s, the event by 0.4 + 0.2 = 0.6 s.
    engine::Time::SetScale(0);
    options.readyDelay = 0.5;
    Initialize();
    RunFor(0.4f);
    EXPECT_THAT(events, IsEmpty());
    RunFor(0.2f);
    EXPECT_THAT(events, ElementsAre(R"({"name":"OnPluginInitialized"})"));
}

TEST_F(NativePluginTest, RefusesUnknownNamesAndWrongTypes) {
    const NativeHandle controller = Initialize();
    // Shows that the well-formed call works, so the refusals below come from the name, the
    // argument count or the type.
    EXPECT_EQ(controller->Call<std::string>("testBridge", "ping"), "ping");
    EXPECT_THROW(bridge.FindClass("com.example.Missing"), NativeError);
    EXPECT_THROW(controller->Call("fly"), NativeError);
    EXPECT_THROW(controller->Get<bool>("wings"), NativeError);
    EXPECT_THROW(controller->Call("testBridge"), NativeError);
    EXPECT_THROW(controller->Call("testBridge", 1), NativeError);
    // The next test reads this value as an int64_t; a narrower type is refused rather than
    // converted.
    EXPECT_THROW(controller->Call<int32_t>("getFirstInstallTime"), NativeError);
}

TEST_F(NativePluginTest, IdsAndTheInstallTimeOutlastARestartAndTheReferrerComesOnce) {
    options.installReferrer = "utm=a";
    const auto facts = [this] {
        const NativeHandle controller = Initialize();
        RunFor(2);
        return std::tuple(Device::UniqueIdentifier(), controller->Call<std::string>("getGaId"),
                          controller->Call<int64_t>("getFirstInstallTime"));
    };
    engine::WallClock::Set(engine::DateTime(2025, 1, 1));
    const auto first = facts();
    folder.Reopen();
    // A month later, an install time taken afresh would differ from the first.
    engine::WallClock::Set(engine::DateTime(2025, 2, 1));
    EXPECT_EQ(facts(), first);
    // Both runs initialize the plugin with the same referrer set, yet one message is recorded.
    EXPECT_THAT(receiver.messages, ElementsAre("OnInstallReferrer utm=a"));
}

TEST_F(NativePluginTest, DecliningConsentHidesTheAdvertisingIdAndIsRemembered) {
    options.sendsEventsAsMessages = true;
    const NativeHandle controller = Initialize();
    controller->Call("showCmp");
    engine::FindComponent<SystemDialog>()->Press("DeclineButton");
    Step(2);

    EXPECT_THAT(receiver.messages, ElementsAre(HasSubstr("OnPluginInitialized"), "OnSetConsentResult Denied",
                                               R"(OnForwardEvent {"name":"OnCmpCompleted"})"));
    EXPECT_FALSE(engine::FindComponent<SystemDialog>());
    EXPECT_EQ(controller->Call<std::string>("getGaId"), "");
    folder.Reopen();
    EXPECT_FALSE(engine::SettingsFile::Get("native_plugin", PluginOptions()).consent.canTrackAnalytics);
}

TEST_F(NativePluginTest, AFailedRequestComesBackWithItsTypeAndWholeBodyButNoSignature) {
    Initialize()->Call("nativeRequest", "POST", "/v2/events", R"({"data":"x"})", "app", "signature", 4);
    EXPECT_THAT(receiver.messages, IsEmpty());
    Step();
    // The body returns as a string inside JSON, so its quotes are escaped: {"data":"x"} becomes
    // "{\"data\":\"x\"}". The exact match also proves that neither "app" nor "signature" is passed
    // back.
    EXPECT_THAT(receiver.messages, ElementsAre(R"(OnFailedRequest {"type":3,"method":"POST","url":"/v2/events",)"
                                               R"("tryCount":4,"statusCode":0,"data":"{\"data\":\"x\"}"})"));
}

TEST(Device, KnowsTheLanguageOfALocale) {
    using enum SystemLanguage;
    // Region and encoding do not keep de_AT.UTF-8 from being German, while zh_TW yields the
    // traditional script. A code that is not recognized, here tlh, gives Unknown.
    const std::pair<const char*, SystemLanguage> cases[] = {
        {"af_ZA", Afrikaans},          {"de_AT.UTF-8", German}, {"vi", Vietnamese}, {"nb_NO", Norwegian},
        {"zh_TW", ChineseTraditional}, {"hi_IN", Hindi},        {"tlh", Unknown}};
    for (const auto& [locale, language] : cases) EXPECT_EQ(LanguageOfLocale(locale), language) << locale;
}

}  // namespace
}  // namespace platform
