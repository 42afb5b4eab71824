/*
 * Starts the game and then carries out level changes. Start-up is a chain of callbacks: OnStart
 * waits for the services, LoadRemoteConfig sets up the configuration, the resident scenes load one
 * by one, and LoadCustomLevel then picks the intro or the first level. Later changes go through
 * LoadCustomScene, where a single load is queued on the dispatcher and an additive one passes
 * through _scenesToLoad. Both end in ChangeSceneRoutine, which updates the static scene name and
 * types before the engine begins to load.
 */
#include "foundation/scenes/scene_loader.h"

#include <algorithm>

#include "engine/engine.h"
#include "engine/storage/save_store.h"
#include "foundation/levels/level_extensions.h"
#include "foundation/levels/level_unlocker.h"
#include "foundation/remote/remote_manager.h"
#include "foundation/saving/persist_manager.h"
#include "foundation/scenes/load_scene_data.h"
#include "foundation/scenes/screen_fader.h"
#include "foundation/scenes/splash_canvas.h"
#include "foundation/settings/game_settings.h"
#include "presentation/levels/player_spawn_point_controller.h"
#include "services_sdk/core/orbisk.h"
#include "services_sdk/core/utilities/orbisk_callbacks.h"

namespace game {
namespace {

using OrbiskSDK::OrbiskCallbacks;

constexpr float kBlinkDuration = 0.2f;
constexpr float kUnBlinkDuration = 1.0f;

// Looks for name inside the group's own names, not the other way round: "Dig" is found in "Dig2",
// but "Dig2" is not found in "Dig".
bool Claims(const LoadSceneGroup& group, const std::string& name) {
    return std::ranges::any_of(group.sceneNames, [&](const auto& own) { return own.find(name) != std::string::npos; });
}

}  // namespace

void SceneLoadData::Fields(engine::FieldList& f) { f("isIntroSceneDone", isIntroSceneDone); }

// Start-up.

void SceneLoader::OnStart() {
    levelUnlocker->LoadData();
    OrbiskCallbacks::OnSDKInitialized.Add(this, &SceneLoader::LoadRemoteConfig);
    RemoteManager::LoadRemote();  // The services must know the configuration's type before they fetch it.
    OrbiskSDK::Orbisk::Initialize();
}

void SceneLoader::OnDestroy() {
    OrbiskCallbacks::OnSDKInitialized.Remove(this, &SceneLoader::LoadRemoteConfig);
    OnSceneStart.RemoveAll(this);
}

void SceneLoader::LoadRemoteConfig() {
    OrbiskCallbacks::OnSDKInitialized.Remove(this, &SceneLoader::LoadRemoteConfig);
    RemoteManager::Init();
    LoadScenes();
}

void SceneLoader::LoadScenes() {
    for (const std::string& name : data->defaultScenesToLoad) AddScenesToLoad(name);
    if (_scenesToLoad.empty()) return;

    splash->Init();
    LoadMultipleScenes([this] { LoadCustomLevel(); });
}

void SceneLoader::AddScenesToLoad(const std::string& name) {
    // Empty names are dropped, so a failed GetCustomSceneName adds nothing. Duplicates are dropped
    // too, so a scene is not queued twice.
    if (!name.empty() && std::ranges::find(_scenesToLoad, name) == _scenesToLoad.end()) _scenesToLoad.push_back(name);
}

void SceneLoader::LoadCustomLevel() {
    LoadData();
    LoadIntroSceneData();
    if (!IsIntroSceneDone()) return LoadIntro();

    LoadCustomScene(LoadMode::Additive, LevelExtensions::ToRelatedLevel(SceneType::Dig));
}

void SceneLoader::LoadIntroSceneData() {
    // Saves the intro as done when the configuration turns it off, so this player will not get it
    // later even if it is turned on again.
    if (!IsIntroSceneDone() && !RemoteManager::Config().introData.Enabled()) SetIsIntroSceneDone(true);
}

void SceneLoader::LoadIntro() {
    AddScenesToLoad(data->introScene);
    LoadMultipleScenes();
}

// Level changes.

void SceneLoader::LoadLevelSlap(LoadMode mode) {
    PlayerSpawnPointController::SaveLastPosition.Raise();
    LoadCustomScene(mode, SceneType::Slap);
}

void SceneLoader::LoadCustomScene(LoadMode mode, SceneType sceneType, int index, bool blink) {
    if (mode == LoadMode::Single) return LoadSingleScene(sceneType, index, blink);
    if (mode != LoadMode::Additive) throw std::out_of_range("mode");

    AddScenesToLoad(GetCustomSceneName(sceneType, index));
    LoadMultipleScenes();
}

void SceneLoader::BlinkToScene(SceneType sceneType, float duration) {
    // The screen is already dark when this runs, so the load is asked for without its own short
    // blink.
    screenFader->BlinkIn(duration, [this, sceneType] { LoadCustomScene(LoadMode::Single, sceneType, 0, false); });
    OnSceneStart.Add(this, &SceneLoader::UnBlink);
    OnUnlockTransitionStarted.Raise(sceneType);
}

void SceneLoader::UnBlink(SceneType sceneType) {
    // Must run once per BlinkToScene; left in place, it would fade again at each later level
    // start.
    OnSceneStart.Remove(this, &SceneLoader::UnBlink);
    screenFader->BlinkOut(kUnBlinkDuration, [sceneType] { OnSceneUnlockTransitionComplete.Raise(sceneType); });
}

void SceneLoader::StartTransition() {
    LoadLevelDig();
    // Added after the call, which is in time because a single load only begins in a later frame.
    engine::Scenes::OnLoaded().Add(this, &SceneLoader::OnLoad);
}

void SceneLoader::OnLoad() {
    splash->Transition();
    engine::Scenes::OnLoaded().Remove(this, &SceneLoader::OnLoad);
}

// Loading.

void SceneLoader::LoadMultipleScenes(std::function<void()> onComplete) {
    StartRoutine(LoadSceneAdditiveRoutine(_scenesToLoad, std::move(onComplete)));
}

// Both parameters are taken by value, since the coroutine outlives the call that started it and
// references could dangle across a co_await.
engine::Routine SceneLoader::LoadSceneAdditiveRoutine(std::vector<std::string> names,
                                                      std::function<void()> onComplete) {
    for (const std::string& name : names) {
        engine::Routine load = ChangeSceneRoutine(name, LoadMode::Additive);
        co_await load;
    }
    // Cleared before the callback, because LoadCustomLevel queues the next scene: otherwise the
    // resident scenes would still be in the list and load a second time.
    _scenesToLoad.clear();
    if (onComplete) onComplete();
}

void SceneLoader::LoadSingleScene(SceneType sceneType, int index, bool blink) {
    engine::Dispatcher::Enqueue(this, [this, sceneType, index, blink] {
        if (blink) screenFader->Blink(kBlinkDuration);
        const std::string name = GetCustomSceneName(sceneType, index);
        PersistManager::Instance()->SetLastLoadedLevelName(name);
        StartRoutine(ChangeSceneRoutine(name, LoadMode::Single));
    });
}

engine::Routine SceneLoader::ChangeSceneRoutine(std::string name, LoadMode mode) {
    if (name.empty()) co_return;

    SetCurrentSceneNameAndType(name);
    engine::Scenes::Load(name, mode);
    while (engine::Scenes::IsLoading()) co_await engine::NextFrame();
    co_await engine::EndOfFrame();
    if (const auto scene = engine::Scenes::Find(name)) engine::Scenes::SetActive(*scene);
}

void SceneLoader::SetCurrentSceneNameAndType(const std::string& name) {
    _currentSceneName = name;
    const auto group = std::ranges::find_if(data->customSceneGroups, [&](auto& each) { return Claims(each, name); });
    if (group == data->customSceneGroups.end()) return;

    // The exchange returns the old type: going from Dig to Laundry leaves last at Dig and current
    // at Laundry. A reload of Laundry then makes both Laundry.
    _lastSceneType = std::exchange(_currentSceneType, group->sceneType);
    OnSceneWillChange.Raise(_currentSceneType);
    idInvoker.InvokeId();
}

std::string SceneLoader::GetCustomSceneName(SceneType sceneType, int index) const {
    const auto group = std::ranges::find(data->customSceneGroups, sceneType, &LoadSceneGroup::sceneType);
    if (group == data->customSceneGroups.end()) {
        engine::Log::Error("Scene not found: {}", engine::EnumName(sceneType));
        return {};
    }
    // With three names, 0 to 2 are valid. The empty string returned for any other index makes
    // ChangeSceneRoutine stop before loading.
    if (index < 0 || index >= std::ssize(group->sceneNames)) {
        engine::Log::Error("Scene found: {} Index not found: {}", engine::EnumName(sceneType), index);
        return {};
    }
    return group->sceneNames[index];
}

// The saved record.

void SceneLoader::SetIsIntroSceneDone(bool isDone) {
    _sceneLoadData.isIntroSceneDone = isDone;
    SaveData();
}

void SceneLoader::SaveData() {
    engine::SaveStore::Save(DataKey(), _sceneLoadData, GameSettings::AppendFilePath(DataKey()));
}

void SceneLoader::LoadData() {
    // The current record is the fallback, so at start-up with nothing stored the intro counts as
    // not done.
    _sceneLoadData =
        engine::SaveStore::LoadOrDefault(DataKey(), GameSettings::AppendFilePath(DataKey()), _sceneLoadData);
}

}  // namespace game
