#include "presentation/panels/experience_panel.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/ui/label.h"
#include "foundation/bars/fill_bar_controller.h"
#include "foundation/saving/persist_manager.h"

namespace game {
namespace {

constexpr int kExperiencePerLevel = 100;
constexpr float kSecondsPerPoint = 0.02f;
constexpr float kEmptyDuration = 0.2f;

}  // namespace

int ExperiencePanel::SavedLevel() {
    const PersistManager& persist = *PersistManager::Instance();
    return persist.CurrentLevel() + std::max(0, persist.CurrentExperience()) / kExperiencePerLevel;
}

void ExperiencePanel::OnStart() {
    // The saved experience can hold more than a level's worth, which is levels not yet shown.
    ShowExperience(std::max(0, PersistManager::Instance()->CurrentExperience()) % kExperiencePerLevel);
    ShowLevel(SavedLevel());
    experienceBar->SetFillAmount(_currentExperience, kExperiencePerLevel);
}

void ExperiencePanel::ShowLevel(int level) {
    _shownLevel = level;
    levelText->SetText(std::to_string(level));
}

void ExperiencePanel::ShowExperience(int points) {
    _currentExperience = points;
    experienceText->SetText(fmt::format("{}/{}", points, kExperiencePerLevel));
}

void ExperiencePanel::TweenBarTo(int points) {
    if (points == _barTarget) return;
    _barTarget = points;
    experienceBar->SetFillAmountWithTween(points, kExperiencePerLevel,
                                          std::max(0, points - _currentExperience) * kSecondsPerPoint);
}

void ExperiencePanel::OnExperienceGain(int amount) {
    if (!_hasRoutine) {
        _target = amount;
        _levelsToGain = 0;
        StartRoutine(GainExperienceRoutine());
        return;
    }
    // A total of 100 or more completed its level (or more than one); a lower total than the last means a level was
    // completed in between. Otherwise the later total replaces the earlier in the same level.
    if (_target >= kExperiencePerLevel) {
        _levelsToGain += _target / kExperiencePerLevel;
    } else if (amount < _target) {
        ++_levelsToGain;
    }
    _target = amount;
}

bool ExperiencePanel::IsSettled() const {
    return _levelsToGain == 0 && _target <= kExperiencePerLevel && _currentExperience >= _target;
}

engine::Routine ExperiencePanel::GainExperienceRoutine() {
    _hasRoutine = true;
    _barTarget = kNoGain;
    for (;;) {
        const int top = _levelsToGain > 0 ? kExperiencePerLevel : std::min(_target, kExperiencePerLevel);
        TweenBarTo(top);
        if (_currentExperience < top) {
            ShowExperience(_currentExperience + 1);
            co_await engine::PhysicsStep();
            continue;
        }
        if (_levelsToGain == 0 && _target > kExperiencePerLevel) {
            _target -= kExperiencePerLevel;
            ++_levelsToGain;
        }
        if (_levelsToGain > 0) {
            --_levelsToGain;
            // Never ahead of the saved level, nor behind what is shown.
            ShowLevel(std::min(_shownLevel + 1, std::max(_shownLevel, SavedLevel())));
            _barTarget = 0;
            experienceBar->SetFillAmountWithTween(0, kExperiencePerLevel, kEmptyDuration);
            ShowExperience(0);
            co_await engine::Seconds(kEmptyDuration);
            continue;
        }
        // A total that comes in the next step still joins this count.
        co_await engine::PhysicsStep();
        if (IsSettled()) break;
    }
    _hasRoutine = false;
}

}  // namespace game
