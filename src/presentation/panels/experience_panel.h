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

    /// Counts up to this total. A total that arrives during a count is taken for what is left after a level-up.
    void OnExperienceGain(int amount);

private:
    static constexpr int kNoGain = -1;

    void OnStart() override;
    engine::Routine GainExperienceRoutine(int amount);
    void ShowLevel();
    void ShowExperience(int points);

    int _currentExperience = 0;
    bool _hasRoutine = false;
    int _extraAmount = kNoGain;
};

}  // namespace game
