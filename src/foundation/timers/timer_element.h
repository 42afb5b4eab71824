#pragma once

#include "engine/world/component.h"

namespace game {

/// A countdown in scaled time. It runs while the component is enabled, so author it disabled.
class TimerElement : public engine::Component {
public:
    engine::Event<> onTimerFinished;
    engine::Event<> onTimerUpdate;
    engine::Event<bool> onPauseStateChanged;

    void StartTimer(float value);
    /// Starts the timer unless it is running.
    void TryStartTimer(float value);
    void FinishTimer(bool invokeAction);

    float Countdown() const { return _countdown; }
    void SetCountdown(float value) { _countdown = value; }
    /// Moves the countdown within the run's length.
    void AddCountdown(float value);

    float TotalValue() const { return _totalValue; }
    /// Lengthens the run, keeping the time that has passed.
    void AddTotalValue(float value);

    float RemainingRatio() const { return _totalValue > 0 ? _countdown / _totalValue : 0; }

    /// Pausing is independent of running: it holds through finishing and starting again.
    bool IsPaused() const { return _isPaused; }
    void SetIsPaused(bool isPaused);

private:
    void OnFrame() override;

    float _countdown = 0;
    float _totalValue = 0;
    bool _isPaused = false;
};

}  // namespace game
