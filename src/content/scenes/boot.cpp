/*
 * Builds the scene that starts the game: settings, saves, remote values, flags, managers,
 * analytics and the scene loader, each on a root made by AddLastingRoot. BuildBoot adds them in
 * groups and leaves the loader for the end. Most of the components stand alone; the loader is the
 * one that gets wired up, with the list of scenes, the level unlocker, the splash and the screen
 * fader.
 */
#include "content/abbreviations.h"
#include "content/flags.h"
#include "content/scenes/scenes.h"
#include "content/screens/splash.h"
#include "content/templates/feedback.h"
#include "engine/data/enum_names.h"
#include "engine/ui/pointer.h"
#include "foundation/analytics/analytics_manager.h"
#include "foundation/analytics/unique_event_manager.h"
#include "foundation/levels/level_data_reset_handler.h"
#include "foundation/levels/level_unlock_event_handler.h"
#include "foundation/levels/level_unlocker.h"
#include "foundation/managers/game_manager.h"
#include "foundation/managers/language_manager.h"
#include "foundation/pooling/object_pools.h"
#include "foundation/remote/remote_manager.h"
#include "foundation/saving/persist_manager.h"
#include "foundation/scenes/load_scene_data.h"
#include "foundation/scenes/scene_loader.h"
#include "foundation/scenes/screen_fader.h"
#include "foundation/scenes/splash_canvas.h"
#include "foundation/settings/game_settings.h"
#include "foundation/states/custom_state_manager.h"
#include "foundation/states/game_state_manager.h"
#include "foundation/states/level_change_state_checker.h"

namespace content {
namespace {

using game::SceneType;

void AddRecords(engine::Scene& scene) {
    AddLastingRoot(scene, "GameSettings").AddComponent<game::GameSettingHandler>().settings =
        game::GameSettings::CurrentSetting();
    AddLastingRoot(scene, "PersistManager").AddComponent<game::PersistManager>();
    AddLastingRoot(scene, "RemoteManager").AddComponent<game::RemoteManager>();
}

void AddFlags(engine::Scene& scene) {
    // The level checker shares the object of the state manager, while the custom states have a
    // root of their own.
    engine::SceneObject& object = AddLastingRoot(scene, "GameStateManager");
    object.AddComponent<game::GameStateManager>().dataContainer = flags::Container();
    object.AddComponent<game::LevelChangeStateChecker>();
    AddLastingRoot(scene, "CustomStateManager").AddComponent<game::CustomStateManager>();
}

void AddManagers(engine::Scene& scene) {
    AddLastingRoot(scene, "EventSystem").AddComponent<engine::InputEventSystem>();
    AddBootListener(AddLastingRoot(scene, "BootListener"));
    AddLastingRoot(scene, "GameManager").AddComponent<game::GameManager>();
    AddLastingRoot(scene, "LanguageManager").AddComponent<game::LanguageManager>();
    AddLastingRoot(scene, "ObjectPools").AddComponent<game::ObjectPools>();
}

void AddAnalytics(engine::Scene& scene) {
    SetAbbreviations(AddLastingRoot(scene, "AnalyticsManager").AddComponent<game::AnalyticsManager>());

    engine::SceneObject& object = AddLastingRoot(scene, "UniqueEventManager");
    auto& handler = object.AddComponent<game::CustomEventHandler>();
    handler.manualLoad = true;
    object.AddComponent<game::UniqueEventManager>().customEventHandler = handler;
}

game::LevelUnlocker& AddLevelUnlocker(engine::SceneObject& object) {
    auto& dig2 = object.AddComponent<game::LevelStateGroup>();
    dig2.sceneType = SceneType::Dig2;
    // Other code can wait for the second prison through this flag, which the group raises, without
    // knowing the unlocker.
    dig2.gameStateInvoker = flags::AddInvoker(object, "dig2_unlocked");

    // The second prison is the only level that play unlocks.
    auto& unlocker = object.AddComponent<game::LevelUnlocker>();
    // Begins with all scene types and takes out the one that must be earned, so a new type is open
    // from the start unless it is erased here as well.
    unlocker.unlockedLevels = engine::EnumValues<SceneType>();
    std::erase(unlocker.unlockedLevels, SceneType::Dig2);
    // Ties the flag to the unlocker: a further level that play unlocks needs a group in this list,
    // too.
    unlocker.levelStateGroups = {dig2};

    object.AddComponent<game::LevelDataResetHandler>();
    object.AddComponent<game::LevelUnlockEventHandler>().eventPairs = {{SceneType::Dig2, "dig2"}};
    return unlocker;
}

game::LoadSceneData& SceneList() {
    return engine::Assets::Define<game::LoadSceneData>("LoadSceneData", [](game::LoadSceneData& data) {
        // Each type gets a group of exactly one scene, named by SceneName. A new type is thus
        // listed by itself, but it needs a name there and a scene registered under it.
        for (const SceneType type : engine::EnumValues<SceneType>()) {
            data.customSceneGroups.push_back({type, {SceneName(type)}});
        }
        // The resident scene stands outside the groups because it belongs to no single level.
        data.defaultScenesToLoad = {kResidentScene};
        data.introScene = kIntroScene;
    });
}

void AddSceneLoader(engine::Scene& scene) {
    engine::SceneObject& object = AddLastingRoot(scene, "SceneLoader");
    auto& loader = object.AddComponent<game::SceneLoader>();
    loader.data = SceneList();
    // A plain string, so whoever waits for the start of a load must use the same words.
    loader.idInvoker.id = "on_single_scene_load_started";
    // The unlocker's components go on the loader's own object, while the splash and the fader each
    // get a root.
    loader.levelUnlocker = AddLevelUnlocker(object);
    loader.splash = BuildSplash(AddLastingRoot(scene, "Splash"));
    loader.screenFader = BuildScreenFader(AddLastingRoot(scene, "ScreenFader"));
}

}  // namespace

// There is no camera here: the first level loads beside this scene and brings its own.
void BuildBoot(engine::Scene& scene) {
    // The records come first, so that settings, saves and remote values are in the scene before
    // the flags and managers are added.
    AddRecords(scene);
    AddFlags(scene);
    AddManagers(scene);
    AddAnalytics(scene);
    AddSceneLoader(scene);  // Last: its start sets the game going.
}

}  // namespace content
