/*
 * Runs the game's start and its scene changes on simulated time and checks the order of events,
 * the screen's darkness and the flags held by the current level. The first tests boot the shipped
 * scenes, the others use bare ones and record the loader's events in one list, so that their order
 * can be compared. Most tests boot first and then clear that list, because booting itself already
 * loads a level.
 */
#include "content/flags.h"
#include "engine/render/camera.h"
#include "engine/storage/save_store.h"
#include "engine/ui/image.h"
#include "foundation/levels/level_extensions.h"
#include "foundation/levels/level_unlock_state_handler.h"
#include "foundation/levels/level_unlocker.h"
#include "foundation/saving/persist_manager.h"
#include "foundation/scenes/load_scene_data.h"
#include "foundation/scenes/screen_fader.h"
#include "foundation/states/game_state_manager.h"
#include "foundation/utilities/application_utils.h"
#include "platform/analytics/design_events.h"
#include "presentation/levels/player_spawn_point_controller.h"
#include "support/boot_test.h"

namespace game {
namespace {

using engine::LoadMode;
using testing::ElementsAre;

bool IsHeld(const char* flag) { return GameStateManager::Instance()->IsStateActive(content::flags::Held(flag)); }

// The fallback is a default record, so a file that was never written reads as not done.
bool IsIntroSavedAsDone() {
    return engine::SaveStore::Load("SceneLoadData", "Kelvo/SceneLoadData", SceneLoadData()).isIntroSceneDone;
}

using ShippedGameTest = support::BootTest;

TEST_F(ShippedGameTest, BootsThroughTheSplashIntoTheFirstPrison) {
    BootToLevel();
    EXPECT_THAT(engine::ui::VisibleTexts(), testing::Contains("TARNWICK"));
    EXPECT_TRUE(IsHeld("level_dig"));
    // The level is loaded, but the splash still covers it, so only its own flag is held.
    EXPECT_FALSE(IsHeld("level_ready"));

    RunFor(3.6f);
    EXPECT_THAT(engine::ui::VisibleTexts(), testing::Not(testing::Contains("TARNWICK")));
    EXPECT_TRUE(IsHeld("level_ready"));
    EXPECT_TRUE(engine::Camera::Main());
    EXPECT_EQ(Logged("Instance Not Found"), 0);

    EXPECT_FALSE(ApplicationUtils::isQuitting);
    GetWorld().Quit();
    EXPECT_TRUE(ApplicationUtils::isQuitting);
}

TEST_F(ShippedGameTest, NothingOfTheFirstAndResidentScenesGoesWithALevel) {
    // Looked at just before the first level is built, as what that makes at its start lands in the active scene.
    GetWorld().Boot(content::kFirstScene);
    // Stops as soon as the name changes, before the level adds objects of its own to the scenes
    // checked below.
    ASSERT_TRUE(RunUntil([] { return SceneLoader::CurrentSceneName() == "Dig"; }));
    for (const char* name : {content::kFirstScene, content::kResidentScene}) {
        for (const engine::Transform* root : engine::Scenes::Find(name)->Roots()) {
            // Lasting roots have left their scene by now; only copies made at run time may still lie in it.
            EXPECT_TRUE(root->GetObject().Source()) << root->GetObject().Name() << " is no lasting root";
        }
    }
}

// Turns the loader's events into readable lines in one shared list. Other tests append their own
// words to it, which makes the order between different sources visible.
class SceneLoaderTest : public support::BootTest {
protected:
    SceneLoaderTest() {
        UseBareScenes();
        Trace(SceneLoader::OnSceneWillChange, "will change");
        Trace(SceneLoader::OnSceneStart, "start");
        Trace(SceneLoader::OnUnlockTransitionStarted, "leaving for");
        Trace(SceneLoader::OnSceneUnlockTransitionComplete, "arrived in");
    }

    void Trace(engine::Event<SceneType>& event, std::string what) {
        event.Add([this, what](SceneType type) { trace.push_back(what + " " + content::SceneName(type)); });
    }

    static ScreenFader& Fader() { return *Loader().screenFader; }
    static float Darkness() { return Fader().fadeImage->Alpha(); }

    std::vector<std::string> trace;
};

TEST_F(SceneLoaderTest, TheSplashRunsByTheClockAndHoldsBackLevelReady) {
    double began = 0, intro = 0;
    // Serves as a clock mark: it notes when the remote configuration is being set up, and the
    // splash times below count from there.
    tuneRemote = [&](auto&) { began = engine::Time::Now(); };
    SplashCanvas::StartIntro.Add([&] { intro = engine::Time::Now(); });
    Boot();

    EXPECT_NEAR(intro - began, 2.5, 0.05);
    EXPECT_NEAR(engine::Time::Now() - began, 3.5, 0.05);
    EXPECT_THAT(trace, ElementsAre("will change Dig", "start Dig"));
    EXPECT_TRUE(IsHeld("level_ready"));
    EXPECT_TRUE(IsIntroSavedAsDone());
    EXPECT_EQ(engine::Scenes::Active().Name(), "Dig");
}

TEST_F(SceneLoaderTest, AFirstRunPlaysTheIntroAndThenFadesIntoThePrison) {
    tuneRemote = [](PrisonRemoteConfig& remote) { remote.introData.enabled = true; };
    Boot();
    EXPECT_EQ(SceneLoader::CurrentSceneName(), "Intro");
    // The intro is not announced as a level, so none of the traced events fires for it.
    EXPECT_TRUE(trace.empty());
    EXPECT_FALSE(IsIntroSavedAsDone());

    int intros = 0;
    // Added after the boot, so it counts only what StartTransition and the later change to the gym
    // cause. The intro must start once and not again.
    SplashCanvas::StartIntro.Add([&] { ++intros; });
    Loader().StartTransition();
    RunFor(0.5f);
    EXPECT_TRUE(IsHeld("level_ready"));
    // The level is ready while the screen is still more than half dark, so it is in place before
    // the player sees it.
    EXPECT_GT(Darkness(), 0.5f);
    RunFor(2.2f);
    EXPECT_EQ(Darkness(), 0);
    GoTo(SceneType::Gym);
    EXPECT_EQ(intros, 1);
}

TEST_F(SceneLoaderTest, AnEscapedPlayerStartsInTheSecondPrison) {
    engine::SaveStore::Save("LevelUnlocker", LevelSaveData{{"dig2"}}, "Kelvo/LevelUnlocker");
    // The save has to be in the folder before the boot, which reads the unlocked levels from it.
    GetDataFolder().Reopen();
    Boot();

    EXPECT_THAT(trace, ElementsAre("will change Dig2", "start Dig2"));
    EXPECT_TRUE(IsHeld("dig2_unlocked"));
    // One unlocked level of the first list is enough, since the gym is still locked. A level in
    // the second list rules the result out once it is unlocked.
    EXPECT_TRUE(LevelExtensions::IsActive({SceneType::Dig2, SceneType::Gym}, {}));
    EXPECT_FALSE(LevelExtensions::IsActive({}, {SceneType::Dig2}));
    EXPECT_FALSE(Loader().LevelUnlocker().IsLevelUnlocked("gym"));
}

TEST_F(SceneLoaderTest, ALevelChangeBlinksReplacesTheLevelAndItsFlags) {
    Boot();
    trace.clear();
    IdInvoker::OnIdInvoked.Add([&](const std::string& id) { trace.push_back(id); });
    PlayerSpawnPointController::SaveLastPosition.Add([&] { trace.push_back("save position"); });

    Loader().LoadLevelSlap();
    // The old level stays current until the screen is dark. The change happens behind the black
    // image.
    EXPECT_EQ(SceneLoader::CurrentSceneType(), SceneType::Dig);
    RunFor(0.2f);
    EXPECT_GT(Darkness(), 0.9f);
    RunFor(0.3f);

    // The position is saved before the old level goes, while the player still stands in it.
    EXPECT_THAT(trace, ElementsAre("save position", "will change Slap", "on_single_scene_load_started", "start Slap"));
    EXPECT_EQ(Darkness(), 0);
    EXPECT_EQ(LevelReferences::Instance()->sceneType, SceneType::Slap);
    EXPECT_EQ(PersistManager::Instance()->LastLoadedLevelName(), "Slap");
    EXPECT_TRUE(SceneTypeHandler::IsLastSceneDigLevel());
    EXPECT_TRUE(SceneLoader::IsLevelLoaded() && IsHeld("level_slap") && IsHeld("level_ready"));
    EXPECT_FALSE(IsHeld("level_dig"));

    const auto before = LevelReferences::Instance();
    Loader().Reload();
    RunFor(0.5f);
    // The handle turns false because a reload destroys the level and builds a new one, even for
    // the same scene.
    EXPECT_FALSE(before);
    EXPECT_EQ(SceneLoader::LastSceneType(), SceneType::Slap);
}

TEST_F(SceneLoaderTest, AnUnknownLevelIsLoggedAndLoadsNothing) {
    Boot();
    trace.clear();
    // Removes the last group, Slap's, so that its lookup fails. Dig stays known but has nothing at
    // index 1.
    Loader().data->customSceneGroups.pop_back();
    Loader().LoadCustomScene(LoadMode::Single, SceneType::Dig, 1);
    Loader().LoadLevelSlap(LoadMode::Additive);
    EXPECT_THROW(Loader().LoadLevelDig(LoadMode{5}), std::out_of_range);
    // Gives a load that was started by mistake the time to show up in the trace.
    RunFor(1);

    EXPECT_EQ(Logged("Scene found: Dig Index not found: 1"), 1);
    EXPECT_EQ(Logged("Scene not found: Slap"), 1);
    EXPECT_TRUE(trace.empty());
}

TEST_F(SceneLoaderTest, AnUnlockIsSavedReportedAndAnnouncedOnceByTheNextLevel) {
    Boot();
    trace.clear();
    LevelReferences::OnLevelUnlockSuccess.Add([&] { trace.push_back("success"); });

    // Unlocking only saves and marks the level. The success is announced while the next level
    // loads, between "will change" and "start", and the later visit to the gym does not repeat it.
    LevelUnlockStateHandler::UnlockLevel(SceneType::Dig2);
    EXPECT_TRUE(IsHeld("dig2_unlocked"));
    EXPECT_TRUE(PlayerSpawnPointController::levelUnlockedPositionSet);
    Loader().BlinkToScene(SceneType::Dig2, 0.5f);
    RunFor(0.52f);
    EXPECT_EQ(Darkness(), 1);
    RunFor(1.2f);
    EXPECT_EQ(Darkness(), 0);
    GoTo(SceneType::Gym);

    EXPECT_THAT(trace, ElementsAre("leaving for Dig2", "will change Dig2", "success", "start Dig2", "arrived in Dig2",
                                   "will change Gym", "start Gym"));
    EXPECT_THAT(platform::DesignEvents::Local().calls.Of("SendDesignEvent"),
                ElementsAre(ElementsAre("block_b:dig2:unlock:other:unlock"),
                            ElementsAre("block_b:dig2:unlock:other:complete")));
    // Reopened so that the list is read from what was saved.
    GetDataFolder().Reopen();
    EXPECT_THAT(engine::SaveStore::Load("LevelUnlocker", "Kelvo/LevelUnlocker", LevelSaveData()).unlockedLevels,
                ElementsAre("dig2"));
}

TEST_F(SceneLoaderTest, EveryUnlockAttemptResetsTheDigProgress) {
    Boot();
    // Returns a reference, so the loop can set the room as well as read it.
    const auto room = []() -> int& { return PersistManager::Instance()->PrisonLevelData().roomIndex; };
    for (const bool isNew : {true, false}) {
        room() = 3;
        // The result tells whether the level was new. The progress is reset in both rounds, also
        // when the unlock changes nothing.
        EXPECT_EQ(Loader().LevelUnlocker().UnlockLevel(SceneType::Dig2), isNew);
        EXPECT_EQ(room(), 0);
    }

    Loader().LevelUnlocker().ResetData();
    EXPECT_FALSE(IsHeld("dig2_unlocked"));
}

TEST_F(SceneLoaderTest, ABlinkIgnoresAnotherButGivesWayToAFade) {
    Boot();
    std::string calls;
    Fader().Blink(0.2f, [&] { calls += "first;"; });
    // Dropped together with its callback, because a blink is already running.
    Fader().Blink(0.2f, [&] { calls += "second;"; });
    Step();
    // While it runs, the fade image catches touches, so nothing below it can be pressed.
    EXPECT_EQ(engine::ui::HitAt({100, 100}), &Fader().fadeImage->GetObject());
    RunFor(0.5f);
    EXPECT_FALSE(engine::ui::HitAt({100, 100}));

    Fader().Blink(0.2f, [&] { calls += "replaced;"; });
    // Replaces the running blink, whose callback is never called. The screen then stays black, as
    // this fades in only one direction.
    Fader().BlinkIn(0.5f, [&] { calls += "black;"; });
    RunFor(2);
    EXPECT_EQ(calls, "first;black;");
    EXPECT_EQ(Darkness(), 1);
}

TEST_F(SceneLoaderTest, AFailingCallbackDoesNotLeaveTheScreenBlack) {
    Boot();
    // The error comes in the middle of the blink. It is counted as one fault, and the fade back
    // must still run.
    Fader().Blink(0.2f, [] { throw std::runtime_error("gone"); });
    RunFor(0.5f);
    EXPECT_EQ(TakeFaults(), 1);
    EXPECT_EQ(Darkness(), 0);
}

}  // namespace
}  // namespace game
