#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/world/scene.h"
#include "foundation/core/singleton.h"
#include "foundation/events/id_invoker.h"
#include "foundation/saving/save_data.h"
#include "foundation/scenes/scene_type.h"

namespace engine {
class FieldList;
}

namespace game {

class LevelUnlocker;
class LoadSceneData;
class ScreenFader;
class SplashCanvas;

struct SceneLoadData {
    bool isIntroSceneDone = false;

    void Fields(engine::FieldList& f);
};

/// Starts the game (services, resident scenes, then the first level or the intro) and makes every level change.
class SceneLoader : public KelvoStudio::Singleton<SceneLoader>, public ISaveData {
public:
    using LoadMode = engine::LoadMode;

    /// A level is about to load: drop what belongs to the one being left.
    inline static engine::Event<SceneType> OnSceneWillChange;
    /// Raised by the level's own LevelReferences.
    inline static engine::Event<SceneType> OnSceneStart;
    inline static engine::Event<SceneType> OnUnlockTransitionStarted;
    inline static engine::Event<SceneType> OnSceneUnlockTransitionComplete;

    // Authored.
    engine::Ref<LoadSceneData> data;
    /// Broadcast at every level change.
    IdInvoker idInvoker;
    engine::Ref<game::LevelUnlocker> levelUnlocker;
    engine::Ref<SplashCanvas> splash;
    engine::Ref<ScreenFader> screenFader;

    static const std::string& CurrentSceneName() { return _currentSceneName; }
    static SceneType CurrentSceneType() { return _currentSceneType; }
    static SceneType LastSceneType() { return _lastSceneType; }
    static void SetLastSceneType(SceneType sceneType) { _lastSceneType = sceneType; }
    /// True from a level's start to its destruction.
    static bool IsLevelLoaded() { return _isLevelLoaded; }
    static void SetIsLevelLoaded(bool isLoaded) { _isLevelLoaded = isLoaded; }

    game::LevelUnlocker& LevelUnlocker() const { return *levelUnlocker; }
    bool IsIntroSceneDone() const { return _sceneLoadData.isIntroSceneDone; }
    /// Saves at once.
    void SetIsIntroSceneDone(bool isDone);

    void LoadLevelDig(LoadMode mode = LoadMode::Single) { LoadCustomScene(mode, SceneType::Dig); }
    void LoadLevelDig2(LoadMode mode = LoadMode::Single) { LoadCustomScene(mode, SceneType::Dig2); }
    void LoadLevelLaundry(LoadMode mode = LoadMode::Single) { LoadCustomScene(mode, SceneType::Laundry); }
    void LoadLevelFood(LoadMode mode = LoadMode::Single) { LoadCustomScene(mode, SceneType::Food); }
    void LoadLevelMine(LoadMode mode = LoadMode::Single) { LoadCustomScene(mode, SceneType::Mine); }
    void LoadLevelGym(LoadMode mode = LoadMode::Single) { LoadCustomScene(mode, SceneType::Gym); }
    void LoadLevelInfirmary(LoadMode mode = LoadMode::Single) { LoadCustomScene(mode, SceneType::Infirmary); }
    /// Has the player's position remembered first, for the way back.
    void LoadLevelSlap(LoadMode mode = LoadMode::Single);
    /// A single load begins in a later frame. Additive ones are for start-up only.
    void LoadCustomScene(LoadMode mode, SceneType sceneType, int index = 0, bool blink = true);
    void Reload() { LoadCustomScene(LoadMode::Single, _currentSceneType); }
    /// Fades to black, loads the level, and fades back in once it has started.
    void BlinkToScene(SceneType sceneType, float duration);
    /// Goes from the story intro to the first dig level.
    void StartTransition();
    void LoadIntro();
    /// Continues the start-up once the services are ready.
    void LoadRemoteConfig();

    std::string DataKey() const override { return "SceneLoadData"; }
    void SaveData() override;
    void LoadData() override;

private:
    void OnStart() override;
    void OnDestroy() override;

    void LoadScenes();
    void AddScenesToLoad(const std::string& name);
    void LoadCustomLevel();
    void LoadIntroSceneData();

    void LoadMultipleScenes(std::function<void()> onComplete = {});
    engine::Routine LoadSceneAdditiveRoutine(std::vector<std::string> names, std::function<void()> onComplete);
    void LoadSingleScene(SceneType sceneType, int index, bool blink);
    engine::Routine ChangeSceneRoutine(std::string name, LoadMode mode);
    void SetCurrentSceneNameAndType(const std::string& name);
    std::string GetCustomSceneName(SceneType sceneType, int index) const;

    void UnBlink(SceneType sceneType);
    void OnLoad();

    inline static std::string _currentSceneName;
    inline static SceneType _currentSceneType = SceneType::Dig;
    inline static SceneType _lastSceneType = SceneType::Dig;
    inline static bool _isLevelLoaded = false;

    std::vector<std::string> _scenesToLoad;
    SceneLoadData _sceneLoadData;
};

/// Marks the object that carries a transition between scenes.
class SceneTransition : public engine::Component {};

namespace SceneTypeHandler {

inline bool IsSceneDigLevel(SceneType type) { return type == SceneType::Dig || type == SceneType::Dig2; }
inline bool IsCurrentSceneDigLevel() { return IsSceneDigLevel(SceneLoader::CurrentSceneType()); }
inline bool IsLastSceneDigLevel() { return IsSceneDigLevel(SceneLoader::LastSceneType()); }

}  // namespace SceneTypeHandler
}  // namespace game
