/*
 * Chooses at the start of a level between the cut-scene and the finished prison. On the first
 * visit the popup event is raised, Play starts the timeline at the scene's start, and IntroEnd
 * swaps the objects when it stops. On later visits OnStart makes the same swap at once, and
 * listeners of OnIntroEnd are told false.
 */
#include "firstplay/intro/intro_scene_manager.h"

#include "engine/animation/timeline.h"
#include "foundation/events/event_channel.h"
#include "foundation/saving/persist_manager.h"
#include "foundation/scenes/scene_loader.h"

namespace game {
namespace {

bool IsSeen() { return PersistManager::Instance()->IsIntroCutSceneDone(); }

}  // namespace

void IntroSceneManager::OnEnable() {
    for (const auto& object : save) object->SetActive(false);
    playableDirector->onStopped.Add(this, &IntroSceneManager::IntroEnd);
    SceneLoader::OnSceneStart.Add(this, &IntroSceneManager::Play);
}

void IntroSceneManager::OnStart() {
    if (!IsSeen()) return OnShowPopup->Raise();
    UpdateObjects();
    OnIntroEnd.Raise(false);
}

void IntroSceneManager::OnDisable() {
    playableDirector->onStopped.Remove(this, &IntroSceneManager::IntroEnd);
    SceneLoader::OnSceneStart.Remove(this, &IntroSceneManager::Play);
}

void IntroSceneManager::Play() {
    if (!IsSeen()) playableDirector->Play();
}

void IntroSceneManager::Stop() { playableDirector->Stop(); }

std::string IntroSceneManager::LogString() const {
    return fmt::format("IsIntroCutSceneDone: {}", IsSeen() ? "True" : "False");
}

void IntroSceneManager::IntroEnd() {
    UpdateObjects();
    OnIntroEnd.Raise(true);
    // Saved only after OnIntroEnd, so its listeners still read the cut-scene as not done while
    // they handle the event.
    PersistManager::Instance()->SetIsIntroCutSceneDone(true);
    OnHidePopup->Raise();
}

void IntroSceneManager::UpdateObjects() {
    for (const auto& object : garbage) {
        // An object may already be gone by now, and its empty reference is passed over.
        if (object) engine::Destroy(*object);
    }
    for (const auto& object : save) object->SetActive(true);
}

}  // namespace game
