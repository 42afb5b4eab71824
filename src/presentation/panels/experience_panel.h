#pragma once

#include "engine/world/component.h"

namespace engine {
class Label;
}

namespace game {

class FillBarController;

/// The player's level, and a bar that counts up the experience towards the next.
class ExperiencePanel : public engine::Component {
public:
    // Authored.
    engine::Ref<FillBarController> experienceBar;
    engine::Ref<engine::Label> levelText;
    engine::Ref<engine::Label> experienceText;

    /// Counts up to this total of the shown level. A total of 100 or more completes the level, and one that comes
    /// during a count and is lower than the one before is what is left after a level-up: a gain worth several levels
    /// shows as that many levels gained, and the label never passes the bar's top.
    void OnExperienceGain(int amount);

private:
    static constexpr int kNoGain = -1;

    /// Nothing is left to count or to level up.
    bool IsSettled() const;
    void OnStart() override;
    engine::Routine GainExperienceRoutine();
    /// The saved level, with what the saved experience holds beyond a level's top counted as levels.
    static int SavedLevel();
    void ShowLevel(int level);
    void ShowExperience(int points);
    void TweenBarTo(int points);

    int _currentExperience = 0;
    int _shownLevel = 0;
    bool _hasRoutine = false;
    /// The total the count is heading for, in the level it ends in, and the levels it passes on its way there.
    int _target = 0;
    int _levelsToGain = 0;
    int _barTarget = kNoGain;
};

}  // namespace game
