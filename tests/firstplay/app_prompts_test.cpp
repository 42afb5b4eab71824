#include "content/flags.h"
#include "engine/storage/save_store.h"
#include "engine/storage/settings_file.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "firstplay/prompts/app_rater.h"
#include "firstplay/prompts/app_version_checker.h"
#include "firstplay/prompts/app_version_panel_handler.h"
#include "firstplay/prompts/app_version_visual_controller.h"
#include "firstplay/prompts/session_count_handler.h"
#include "foundation/events/id_invoke_listener.h"
#include "foundation/events/id_invoker.h"
#include "foundation/states/game_state_manager.h"
#include "foundation/states/remote_game_state_listener.h"
#include "foundation/timers/timer_element.h"
#include "platform/device/url_opener.h"
#include "platform/store/store_review.h"
#include "presentation/ui/toggleable_panel.h"
#include "services_sdk/modules/app_rating.h"
#include "support/game_test.h"

namespace game {
namespace {

namespace flags = content::flags;
using testing::ElementsAre;
using testing::IsEmpty;

// The update button is expected to open this page as long as the settings hold an Android store
// link.
constexpr char kStorePage[] = "https://store.example.com/apps/com.kelvostudio.tarnwick";

/// Shows and hides at once.
class PlainPanel : public ToggleablePanel {
public:
    using ToggleablePanel::Hide;
    using ToggleablePanel::Show;
    // Overriding these overloads would hide the base's other Show and Hide, which the tests call
    // without arguments; the using lines keep them visible. Setting the state directly means a
    // test can check the panel without waiting.
    void Show(bool, bool) override { SetIsShowing(true); }
    void Hide(bool, bool) override { SetIsShowing(false); }
};

class AppPromptsTest : public support::GameTest {
protected:
    // The manager comes first because the flag helpers below, and the components that raise or
    // listen to flags, go through its instance.
    AppPromptsTest() {
        Spawn<GameStateManager>([](auto& manager) { manager.dataContainer = flags::Container(); });
    }

    // Gives -1 for a flag that is not held, so that a missing flag can't be mistaken for one held
    // at 0.
    static float FlagValue(std::string_view id) {
        const auto& held = GameStateManager::Instance()->HeldStates();
        const auto found = held.find(flags::Get(id));
        return found == held.end() ? -1 : found->second;
    }
    static void SetFlag(std::string_view id, bool state) {
        GameStateManager::Instance()->SetActiveState(flags::Held(id), state);
    }
    // Pass a fallback that differs from the expected value: a missing entry then fails the test
    // instead of passing as a saved one.
    template <class T>
    static T Saved(const char* key, T fallback) {
        return engine::SaveStore::LoadOrDefault(key, GameSettings::AppendFilePath(key), fallback);
    }
    static engine::Ref<engine::Label> AddLabel(engine::SceneObject& parent, std::string text) {
        auto& label = parent.AddChild("Label").AddComponent<engine::Label>();
        label.SetText(std::move(text));
        return label;
    }
    static std::vector<std::string> Texts(const std::vector<engine::Ref<engine::Label>>& labels) {
        std::vector<std::string> texts;
        for (const auto& label : labels) texts.push_back(label->Text());
        return texts;
    }
    const std::vector<std::string>& Opened() { return platform::LocalUrlOpener::Instance().Opened(); }
};

// --- The comparison of versions.

TEST(AppVersionUtilsTest, ComparesOnlyVersionsOfTheSameLength) {
    using Utils = AppVersionUtils;
    // Parts that are not numbers, are empty or do not fit an int are left out rather than read as
    // 0, which shortens the list.
    EXPECT_THAT(Utils::ToVersionIntegerList("1.4.x"), ElementsAre(1, 4));
    EXPECT_THAT(Utils::ToVersionIntegerList("1..2"), ElementsAre(1, 2));
    EXPECT_THAT(Utils::ToVersionIntegerList("99999999999.1"), ElementsAre(1));
    EXPECT_EQ(Utils::ToVersion({1, 4, 2}), "1.4.2");

    struct Case {
        const char* version;
        const char* installed;
        bool greater;
    };
    // Parts compare as numbers, so 1.10.0 is over 1.9.0. Lists of different length are never
    // greater: 1.5 has two parts against the three of 1.4.2. The length is taken after unreadable
    // parts are dropped, so 1.5.x becomes 1.5 and does beat 1.4.
    for (const Case& c : {Case{"1.4.3", "1.4.2", true}, Case{"1.5.0", "1.4.2", true}, Case{"2.0.0", "1.9.9", true},
                          Case{"1.10.0", "1.9.0", true}, Case{"1.4.2", "1.4.2", false}, Case{"1.4.1", "1.4.2", false},
                          Case{"1.3.9", "1.4.0", false}, Case{"1.5", "1.4.2", false}, Case{"2", "1.4.2", false},
                          Case{"1.4.x", "1.4.2", false}, Case{"1.5.x", "1.4", true}, Case{"", "1.4.2", false},
                          Case{"1.4.3", "", false}}) {
        EXPECT_EQ(Utils::IsGreater(Utils::ToVersionIntegerList(c.version), Utils::ToVersionIntegerList(c.installed)),
                  c.greater)
            << c.version << " over " << c.installed;
    }
}

TEST(AppVersionCheckerTest, TheStrongestNewerVersionWinsAndTheFirstOfEquals) {
    using enum AppUpdateType;
    // Against 1.4.2, 1.4.1 is older and 1.5 has too few parts, so four of the six remain. Hidden
    // updates still count as available.
    const AppVersionChecker::UpdateMap announced{{"1.4.1", Hard}, {"1.4.3", Soft}, {"1.5.0", Hard},
                                                 {"1.6.0", Hard}, {"1.5", Hard},   {"1.7.0", Hidden}};
    const auto updates = AppVersionChecker::GetAvailableUpdates(announced, "1.4.2");
    std::vector<std::string> versions;
    for (const auto& [version, type] : updates) versions.push_back(version);
    EXPECT_THAT(versions, ElementsAre("1.4.3", "1.5.0", "1.6.0", "1.7.0"));

    // Strength goes before recency: Hard beats the Hidden 1.7.0, although that is the newest.
    // Between the two Hard ones the first, 1.5.0, is taken over 1.6.0.
    const AppVersionCheck check = AppVersionChecker::CheckVersion(announced, "1.4.2");
    EXPECT_EQ(check.version, "1.5.0");
    EXPECT_EQ(check.type, Hard);

    // When nothing qualifies, the check answers with the installed version and the type None.
    const AppVersionCheck none = AppVersionChecker::CheckVersion({{"1.5", Hard}, {"1.4.2", Hard}}, "1.4.2");
    EXPECT_EQ(none.version, "1.4.2");
    EXPECT_EQ(none.type, None);
}

// --- The count of starts.

TEST_F(AppPromptsTest, EachStartCountsOnFromTheSavedCountAndRaisesItAsAPermanentFlag) {
    // Stands for one launch of the game: a fresh handler, with the invoker that raises its count
    // as a flag.
    const auto start = [this] {
        return &Spawn<SessionCountHandler>([](SessionCountHandler& handler) {
            handler.sessionCountInvoker = flags::AddInvoker(handler.GetObject(), "session_count");
        });
    };
    SessionCountHandler* handler = start();
    RunFor(0.1f);
    EXPECT_EQ(SessionCountHandler::Count(), 1);
    EXPECT_EQ(FlagValue("session_count"), 1);
    EXPECT_EQ(Saved("SessionCount", 0), 1);

    // A level change clears the flags of the level, not this one, and counts nothing.
    GameStateManager::Instance()->ClearStates();
    EXPECT_EQ(FlagValue("session_count"), 1);

    // The count goes with the handler, while the saved value stays behind for the next start.
    engine::Destroy(handler->GetObject());
    RunFor(0.1f);
    EXPECT_EQ(SessionCountHandler::Count(), 0);
    // Saving 2 by hand tells the sources apart: counting on from the save gives 3, whereas
    // counting on from the first start would give 2.
    engine::SaveStore::Save("SessionCount", 2, GameSettings::AppendFilePath("SessionCount"));
    start();
    RunFor(0.1f);
    EXPECT_EQ(SessionCountHandler::Count(), 3);
    EXPECT_EQ(FlagValue("session_count"), 3);
    EXPECT_EQ(Saved("SessionCount", 0), 3);
}

// --- The update panels.

class AppVersionTest : public AppPromptsTest {
protected:
    // Two labels for each panel matter here, since remote texts are used only when their number
    // matches the labels.
    AppVersionPanelHandler& handler = Spawn<AppVersionPanelHandler>([](AppVersionPanelHandler& handler) {
        engine::SceneObject& object = handler.GetObject();
        handler.updatedPanel = object.AddChild("Updated").AddComponent<PlainPanel>();
        handler.updateAvailablePanel = object.AddChild("Available").AddComponent<PlainPanel>();
        handler.exitButton = object.AddChild("Exit").AddComponent<engine::Button>();
        handler.updateButton = object.AddChild("Update").AddComponent<engine::Button>();
        handler.updatedTexts = {AddLabel(object, "Thanks"), AddLabel(object, "Enjoy")};
        handler.updateAvailableTexts = {AddLabel(object, "New"), AddLabel(object, "Update now")};
    });

    // The saved value says whether an earlier run showed the update panel. It is written before
    // the controller is spawned, so that the controller finds it on starting.
    AppVersionVisualController& Start(bool panelShowedBefore) {
        engine::SaveStore::Save("AppVersion", panelShowedBefore, GameSettings::AppendFilePath("AppVersion"));
        auto& controller = Spawn<AppVersionVisualController>(
            [this](AppVersionVisualController& controller) { controller.panelHandler = handler; });
        RunFor(0.1f);
        return controller;
    }
    // Both arguments are raw JSON. The first is the whole object of versions and types; extra is
    // pasted right behind it and so must begin with its own comma. Doubled braces are how fmt
    // writes a single one.
    void Announce(std::string_view versions, std::string_view extra = "") {
        SetRemote(fmt::format(R"({{"app_version_data": {{"enabled": true, "update_data_android": {}{}}}}})", versions,
                              extra));
    }
    // The loaded flag is set before the event is raised, so listeners already see a loaded level.
    static void LevelStarts() {
        SceneLoader::SetIsLevelLoaded(true);
        SceneLoader::OnSceneStart.Raise(SceneType::Dig);
    }
    bool Showing(const engine::Ref<ToggleablePanel>& panel) const { return panel->IsShowing(); }
};

TEST_F(AppVersionTest, ASoftUpdateShowsAtTheFirstLevelStartOnlyAndItsButtonOpensTheStore) {
    // The tests below treat 1.0.1 as an update and 1.0.0 as none, so the installed version is
    // 1.0.0.
    Announce(R"({"1.0.1": "soft"})", R"(, "update_available_texts": ["Fresh", "Get it", "extra"])");
    AppVersionVisualController& controller = Start(false);
    EXPECT_FALSE(Showing(handler.updateAvailablePanel));

    LevelStarts();
    EXPECT_TRUE(Showing(handler.updateAvailablePanel));
    EXPECT_TRUE(handler.exitButton->GetObject().ActiveSelf());
    // Three texts for two labels: the authored ones stay.
    EXPECT_THAT(Texts(handler.updateAvailableTexts), ElementsAre("New", "Update now"));
    // The mark is saved as soon as the panel shows, not when the player updates; a later run uses
    // it to tell that an update was offered.
    EXPECT_TRUE(controller.PanelShowed());
    EXPECT_TRUE(Saved("AppVersion", false));

    handler.updateButton->onClick.Raise();
    EXPECT_THAT(Opened(), ElementsAre(kStorePage));

    // A second level start in the same run must bring neither the offer again nor the updated
    // panel.
    handler.updateAvailablePanel->Hide();
    LevelStarts();
    EXPECT_FALSE(Showing(handler.updateAvailablePanel));
    EXPECT_FALSE(Showing(handler.updatedPanel));
}

TEST_F(AppVersionTest, AHardUpdateTakesTheExitAwayAndUsesTheRemoteTexts) {
    Announce(R"({"1.0.1": "soft", "1.2.0": "hard"})", R"(, "update_available_texts": ["Retired", "Update to play"])");
    // With the level loaded before the controller starts, the panel shows during Start, without
    // the scene event.
    SceneLoader::SetIsLevelLoaded(true);
    Start(false);
    EXPECT_TRUE(Showing(handler.updateAvailablePanel));
    EXPECT_FALSE(handler.exitButton->GetObject().ActiveSelf());
    EXPECT_THAT(Texts(handler.updateAvailableTexts), ElementsAre("Retired", "Update to play"));
}

// The updated panel's remote texts used to be written only along with a soft or hard update, when that panel never
// shows; they are now written as it shows.
TEST_F(AppVersionTest, AfterTheUpdateTheUpdatedPanelShowsOnceWithItsRemoteTexts) {
    Announce(R"({"1.0.0": "hard"})", R"(, "updated_texts": ["Welcome back", "All new"])");
    SceneLoader::SetIsLevelLoaded(true);
    // The saved mark together with no newer version means that the offered update was installed.
    // The updated panel then shows and the mark is cleared, so it will not show again on the next
    // run.
    AppVersionVisualController& controller = Start(true);
    EXPECT_TRUE(Showing(handler.updatedPanel));
    EXPECT_FALSE(Showing(handler.updateAvailablePanel));
    EXPECT_THAT(Texts(handler.updatedTexts), ElementsAre("Welcome back", "All new"));
    EXPECT_FALSE(controller.PanelShowed());
    EXPECT_FALSE(Saved("AppVersion", true));
}

TEST_F(AppVersionTest, NoneAndHiddenChangeNothingAndAnUnknownTypeIsRefused) {
    AppVersionData data;
    data.updatedTexts = {"A", "B"};
    data.updateAvailableTexts = {"C", "D"};
    // The exit starts out hidden so that the test would notice if either type switched it back on.
    handler.exitButton->GetObject().SetActive(false);
    for (const AppUpdateType type : {AppUpdateType::None, AppUpdateType::Hidden}) handler.LoadVisuals(type, data);
    EXPECT_FALSE(handler.exitButton->GetObject().ActiveSelf());
    EXPECT_THAT(Texts(handler.updatedTexts), ElementsAre("Thanks", "Enjoy"));
    EXPECT_THAT(Texts(handler.updateAvailableTexts), ElementsAre("New", "Update now"));
    // A value outside the enum throws instead of passing for None.
    EXPECT_THROW(handler.LoadVisuals(static_cast<AppUpdateType>(7), data), std::invalid_argument);
}

TEST_F(AppVersionTest, WithoutAnAndroidVersionNothingChangesAndWithoutAStorePageNothingOpens) {
    // Data for iOS alone is not the same as an Android list without a newer version: the saved
    // mark stays set and the updated panel is not shown.
    SetRemote(R"({"app_version_data": {"enabled": true, "update_data_ios": {"9.0.0": "hard"}}})");
    SceneLoader::SetIsLevelLoaded(true);
    Start(true);
    EXPECT_TRUE(Saved("AppVersion", false));
    EXPECT_FALSE(Showing(handler.updateAvailablePanel));
    EXPECT_FALSE(Showing(handler.updatedPanel));

    Settings().storeLinks.android.clear();
    // Init runs again so that the button is tried with the link already cleared.
    handler.Init();
    handler.updateButton->onClick.Raise();
    EXPECT_THAT(Opened(), IsEmpty());
}

// --- The rating prompt.

class AppRaterTest : public AppPromptsTest {
protected:
    // The rater asks this service before prompting, so it is switched on for each test; one test
    // switches it off midway.
    AppRaterTest() { OrbiskSDK::AppRating::Instance()->StartWith({.IsEnabled = true}); }

    AppRater& Start() {
        auto& rater = Spawn<AppRater>([](AppRater& rater) {
            engine::SceneObject& object = rater.GetObject();
            rater.panel = object.AddChild("Panel").AddComponent<PlainPanel>();
            rater.callTimer = object.AddComponent<TimerElement>();
            // The timer must not count by itself: the rater decides when it runs, depending on the
            // activity condition.
            rater.callTimer->SetEnabled(false);
            rater.actionListener = object.AddComponent<IdInvokeListener>();
            rater.activityListener = object.AddComponent<RemoteGameStateListener>();
            rater.successButton = object.AddChild("Rate").AddComponent<engine::Button>();
            rater.failButtons = {object.AddChild("Later").AddComponent<engine::Button>()};
            rater.texts = {AddLabel(object, "Rate us"), AddLabel(object, "Please")};
        });
        RunFor(0.1f);
        return rater;
    }
    // The condition is always that level_dig is active. The fields go last in the object, so
    // unlike the extra of Announce they carry no leading comma. With showPopup false the rater
    // skips its own panel.
    static void Ask(std::string_view fields, bool showPopup = true) {
        SetRemote(fmt::format(R"({{"app_rating_data": {{"enabled": true, "show_popup": {{"android": {}}},
            "activity_data": {{"data": [{{"states": [{{"game_state": "level_dig", "is_active": true}}]}}]}}, {}}}}})",
                              showPopup, fields));
    }
    static void Broadcast(std::string id) { IdInvoker{std::move(id)}.InvokeId(); }
    static int Reviews() { return platform::LocalStoreReview::Instance().calls.Count("RequestReviewFlow"); }
};

TEST_F(AppRaterTest, TheCountdownRunsOnlyWhileTheConditionHoldsAndThePromptComesOnce) {
    Ask(R"("timer_based": true, "duration": 300, "texts": ["Like it?", "Rate the prison"])");
    AppRater& rater = Start();
    EXPECT_THAT(Texts(rater.texts), ElementsAre("Like it?", "Rate the prison"));
    // Without the flag no time counts, even though 400 seconds is more than the duration of 300.
    RunFor(400);
    EXPECT_FALSE(rater.panel->IsShowing());

    SetFlag("level_dig", true);
    RunFor(200);
    // Losing the condition pauses the countdown and does not reset it: 200 seconds are kept, 99
    // more make 299 and show nothing, and the last 2 pass 300.
    SetFlag("level_dig", false);
    RunFor(400);
    EXPECT_FALSE(rater.panel->IsShowing());
    SetFlag("level_dig", true);
    RunFor(99);
    EXPECT_FALSE(rater.panel->IsShowing());
    RunFor(2);
    EXPECT_TRUE(rater.panel->IsShowing());
    EXPECT_TRUE(Saved("AppRater", false));

    // A positive answer goes to the store's review form, and the panel goes.
    rater.successButton->onClick.Raise();
    EXPECT_FALSE(rater.panel->IsShowing());
    RunFor(0.5f);
    EXPECT_EQ(Reviews(), 1);
    // Another press on the same button must not request a second form.
    rater.successButton->onClick.Raise();
    RunFor(0.5f);
    EXPECT_EQ(Reviews(), 1);
}

TEST_F(AppRaterTest, OnlyAnAcceptedIdWhileTheConditionHoldsBringsItAndALaterRunDoesNothing) {
    // Listing an id is not enough; its value must be true, so dig_restart never brings the prompt.
    Ask(R"("call_actions": {"room_claimed": true, "dig_restart": false})");
    AppRater& rater = Start();
    // An id that arrives before the condition holds is dropped, not kept for later: setting the
    // flag alone shows nothing.
    Broadcast("room_claimed");
    EXPECT_FALSE(rater.panel->IsShowing());
    SetFlag("level_dig", true);
    Broadcast("dig_restart");
    EXPECT_FALSE(rater.panel->IsShowing());
    Broadcast("room_claimed");
    EXPECT_TRUE(rater.panel->IsShowing());

    rater.failButtons.front()->onClick.Raise();
    EXPECT_FALSE(rater.panel->IsShowing());
    RunFor(0.5f);
    EXPECT_EQ(Reviews(), 0);

    // The flag is still set for the next rater, so only the saved mark holds the prompt back.
    engine::Destroy(rater.GetObject());
    RunFor(0.1f);
    AppRater& next = Start();
    Broadcast("room_claimed");
    EXPECT_FALSE(next.panel->IsShowing());
    EXPECT_TRUE(next.IsShowed());
}

TEST_F(AppRaterTest, WithoutItsOwnPanelTheReviewFormOpensDirectlyAndTheServicesSwitchStopsIt) {
    Ask(R"("call_actions": {"room_claimed": true})", false);
    // The flag is raised before the rater exists, which shows that it also takes up a condition
    // already met.
    SetFlag("level_dig", true);
    AppRater& rater = Start();
    // A call refused by the switch does not use up the one prompt, so the same id works once the
    // service is back on.
    OrbiskSDK::AppRating::Instance()->StartWith({.IsEnabled = false});
    Broadcast("room_claimed");
    EXPECT_FALSE(rater.IsShowed());

    OrbiskSDK::AppRating::Instance()->StartWith({.IsEnabled = true});
    Broadcast("room_claimed");
    EXPECT_TRUE(rater.IsShowed());
    // The prompt counts as shown even though the panel stayed hidden and the form opened directly.
    EXPECT_FALSE(rater.panel->IsShowing());
    RunFor(0.5f);
    EXPECT_EQ(Reviews(), 1);
}

}  // namespace
}  // namespace game
