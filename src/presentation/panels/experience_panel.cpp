#include "presentation/panels/experience_panel.h"

#include <fmt/format.h>

#include "engine/ui/label.h"
#include "foundation/bars/fill_bar_controller.h"
#include "foundation/saving/persist_manager.h"

namespace game {
namespace {

constexpr int kExperiencePerLevel = 100;
constexpr float kSecondsPerPoint = 0.02f;
constexpr float kEmptyDuration = 0.2f;

}  // namespace

void ExperiencePanel::OnStart() {
    ShowExperience(PersistManager::Instance()->CurrentExperience());
    ShowLevel();
    experienceBar->SetFillAmount(_currentExperience, kExperiencePerLevel);
}

void ExperiencePanel::ShowLevel() { levelText->SetText(std::to_string(PersistManager::Instance()->CurrentLevel())); }

void ExperiencePanel::ShowExperience(int points) {
    _currentExperience = points;
    experienceText->SetText(fmt::format("{}/{}", points, kExperiencePerLevel));
}

void ExperiencePanel::OnExperienceGain(int amount) {
    if (_hasRoutine) {
        _extraAmount = amount;
    } else {
        StartRoutine(GainExperienceRoutine(amount));
    }
}

engine::Routine ExperiencePanel::GainExperienceRoutine(int amount) {
    _hasRoutine = true;
    experienceBar->SetFillAmountWithTween(amount, kExperiencePerLevel,
                                          (amount - _currentExperience) * kSecondsPerPoint);
    while (_currentExperience < amount) {
        ShowExperience(_currentExperience + 1);
        co_await engine::PhysicsStep();
    }
    _hasRoutine = false;
    co_await engine::PhysicsStep();
    if (_extraAmount < 0) co_return;

    ShowLevel();
    experienceBar->SetFillAmountWithTween(0, kExperiencePerLevel, kEmptyDuration);
    ShowExperience(0);
    co_await engine::Seconds(kEmptyDuration);

    OnExperienceGain(_extraAmount);
    _extraAmount = kNoGain;
}

}  // namespace game
