#pragma once

#include "foundation/core/singleton.h"

namespace engine {
class Scene;
enum class LoadMode;
}  // namespace engine

namespace game {

class GameStateInvoker;
class GameStateListener;

/// A level's clock of day and night. Day lasts until its work is done; the night's seconds run only while the player
/// digs, and the last of them belong to the dig-run countdown.
class DayCycleManager : public KelvoStudio::Singleton<DayCycleManager> {
public:
    /// Day (true) or night has come.
    inline static engine::Event<bool> onDayChanged;
    /// A change towards day (true) or night has begun.
    inline static engine::Event<bool> onDayGonnaChange;
    /// The night's remaining seconds, and whether a display should tween to them.
    inline static engine::Event<float, bool> onTimerUpdate;
    /// Asks the final countdown to start or to stop.
    inline static engine::Event<bool> setNightTimeCountdownState;
    inline static engine::Event<> onNightCountdownEnd;
    /// The length of a whole night.
    inline static engine::Event<float> OnNightTimeChanged;

    /// As a switch's duration: a short wait that depends on where the player is.
    static constexpr float kDefaultDuration = -1;

    DayCycleManager() { dontDestroy = false; }

    // Authored.
    bool selfInit = true;
    /// Leaves the music alone; no scene sets it.
    bool themeDisabled = false;
    /// Each carries the total day count.
    engine::Ref<GameStateInvoker> dayInvoker;
    engine::Ref<GameStateInvoker> nightInvoker;
    engine::Ref<GameStateInvoker> dayOrNightInvoker;
    engine::Ref<GameStateInvoker> nightCountdownFinishInvoker;
    /// The timer runs only while it holds.
    engine::Ref<GameStateListener> timerListener;
    float currentNightCounter = 120;
    float nightTimeOnTutorial = 60;
    /// Set by the final countdown.
    bool nightCountdownStarted = false;

    /// The remote length of a night, whatever the tutorial's state.
    int NightTime() const;
    float CurrentNightCounter() const { return currentNightCounter; }
    bool IsTimeTooLow() const { return currentNightCounter < _currentCountDown; }

    void Init();

    // Day (true) and night.
    /// Announces the switch and makes it after `duration`. It is dropped while another one runs.
    void StartDayRoutine(bool state, bool onload, float duration);
    /// Switches at once. Without the blink, the caller raises the day change.
    void SetDay(bool day, bool doBlink, bool onload);
    void InvokeDayChanged(bool isDay);
    void ClickDayState(bool state);
    void IncreaseDayWithDelay();
    static void IncreaseDayCount();

    // The night's timer.
    /// True stops the timer; false lets it run, and starts the final countdown if that is due.
    void ChangeTimerState(bool state);
    void SetNightCounter(float value, bool tween);
    void SetNightTime(bool onload);
    /// For developers.
    void SetDayTimer(int value);
    /// False resumes the timer.
    void StartMiningTime(bool state);
    void OnBuyTime(float extraTime);
    /// The final countdown has run out: the guard comes.
    void FinishTimer();

    void OnEnterRoom();
    /// The caught animation is over: the next day begins.
    void OnNightCountdownEnd();
    /// The dig tutorial is over: the player's own countdown applies.
    void OnBoardingDone();

private:
    void OnEnable() override;
    void OnStart() override;
    void OnFrame() override;
    void OnDisable() override;
    void OnFocus(bool hasFocus) override;
    void OnMiningStatusChanged(bool state);
    void OnSceneLoaded(engine::Scene& scene, engine::LoadMode mode);
    void OnQuestSelected();
    void UpdateCountdown(float value);
    void SaveNightTimeOnProgress();

    float NightDuration() const;
    bool IsFinalCountdownDue() const;
    engine::Routine SetDayWithEase(bool day, bool onload, float duration);
    void FinishAnnouncedDay();
    void FinishSwitch(bool day);
    void SaveDayData(bool day);
    void PlayTheme() const;
    static void SendEvent(bool isComplete, int count);

    float _currentCountDown = 0;
    bool _timeStopped = false;
    /// Holds the clock still; nothing in the game sets it.
    bool _roomTypeDisabled = false;
    engine::RoutineHandle _dayRoutine;
    bool _checkedForSavedTime = false;
    float _savedCountdown = 0;
};

}  // namespace game
