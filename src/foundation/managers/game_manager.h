#pragma once

#include "foundation/core/singleton.h"

namespace game {

/// Pauses and resumes the game through the time scale, and hosts routines that belong to no level.
class GameManager : public KelvoStudio::Singleton<GameManager> {
public:
    bool IsPaused() const;
    void PauseGame() { SetTimeScale(0); }
    /// Goes back to the scale of the first frame, however often the game was paused.
    void ResumeGame() { SetTimeScale(_defaultTimeScale); }
    void SetTimeScale(float value);

    /// Leaves one input event system in the loaded scenes.
    static void CheckEventSystem();

private:
    void RegisterInstance() override;
    void OnStart() override;

    float _defaultTimeScale = 1;
};

}  // namespace game
