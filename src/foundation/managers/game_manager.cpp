/*
 * Thins out the input event systems before the singleton registers, and at start records the time
 * scale that ResumeGame goes back to.
 */
#include "foundation/managers/game_manager.h"

#include "engine/core/time.h"
#include "engine/tween/tweens.h"
#include "engine/ui/pointer.h"

namespace game {
namespace {

constexpr int kTweenCapacity = 2000;
constexpr int kSequenceCapacity = 1000;

}  // namespace

void GameManager::RegisterInstance() {
    CheckEventSystem();
    Singleton::RegisterInstance();
}

void GameManager::OnStart() {
    _defaultTimeScale = engine::Time::Scale();
    engine::Tweens::Reserve(kTweenCapacity + kSequenceCapacity);
}

void GameManager::CheckEventSystem() {
    const auto systems = engine::FindComponents<engine::InputEventSystem>();
    // Counting from 1 spares the first system found; with none or one, nothing is destroyed.
    for (size_t i = 1; i < systems.size(); ++i) engine::Destroy(systems[i]->GetObject());
}

// Any caller that sets the scale to 0 counts as pausing, not just PauseGame.
bool GameManager::IsPaused() const { return engine::Time::Scale() == 0; }
void GameManager::SetTimeScale(float value) { engine::Time::SetScale(value); }

}  // namespace game
