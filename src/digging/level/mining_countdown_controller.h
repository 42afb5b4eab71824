#pragma once

#include "engine/math/color.h"
#include "engine/world/component.h"
#include "foundation/contracts/restartable.h"
#include "foundation/events/id_invoker.h"
#include "prison/day_cycle/countdown_data.h"

namespace engine {
class Animator;
class AudioSource;
class Button;
class Image;
class Label;
}  // namespace engine

namespace game {

class CharacterPersistData;
class GameStateInvoker;
class RewardAdButton;

/// Counts down the end of a dig run. When the player's power runs low it ends in the busted panel, which sells more
/// time; when the night runs out it ends in the guard's check. It also restarts the level after a catch.
class MiningCountdownController : public engine::Component, public IRestartable {
public:
    inline static engine::Event<> OnCountdownStarted;
    inline static engine::Event<> OnCaughtAnimatorStarted;
    /// The seconds left.
    inline static engine::Event<int> OnTimerTick;

    // Authored.
    engine::Ref<engine::Label> timerText;
    engine::Ref<engine::SceneObject> hurryText;
    engine::Ref<engine::Image> bgText;
    /// For the last three seconds.
    engine::Color bgTextColor;
    /// The busted panel's window, and what lies behind it.
    engine::Ref<engine::SceneObject> failedParent;
    engine::Ref<engine::SceneObject> failedPanel;
    engine::Ref<RewardAdButton> rewardAdButton;
    engine::Ref<engine::Button> restartButton;
    engine::Ref<engine::Animator> caughtAnimator;
    engine::Ref<engine::Image> caughtPanel;
    CountdownData countdownData;
    engine::Ref<engine::AudioSource> countAudio;
    /// Broadcast when the player gives up.
    IdInvoker idInvoker;
    engine::Ref<GameStateInvoker> miningFailPanelInvoker;
    engine::Ref<GameStateInvoker> countdownInvoker;
    engine::Ref<GameStateInvoker> failedPanelInvoker;

    void Init();

    bool CanCheckTimer() const;
    void SetCountdownState(bool state);
    void SetCountdownActivity(bool state);
    void ChangeFailedState(bool state);

    // The busted panel's answers.
    void OnCountdownAddRewardClick() { OnCountdownAddClicked(); }
    void OnCountdownAddClicked();
    void OnRestartClicked();

    // The caught animation.
    void OpenCaughtAnimator();
    void SetComponents(bool animatorState, bool panelState);
    void OnRestartAnimationEnd();
    void OnRestart(PrisonRoom& prisonRoom) override;

private:
    void OnFrame() override { CheckTimer(); }
    void OnDestroy() override;
    void UpdateCountdown(float value) { _currentCountDown = value; }
    void OnPowerChanged(float current, float max);
    void OnPlayerPersistDataInit(const CharacterPersistData& data);
    void OnMiningStatusChanged(bool inArea);
    void SetNightTimeCounter(bool state);
    void OnDayChanged() { _isGuardChecking = false; }
    void OnPipelineCompleted();
    void OnPlayerGotCaughtAnimationEnd();
    void OnAdComplete(bool state);

    void CheckTimer();
    void OnLeftInTime();
    engine::Routine StartCountDown(int countdown);
    void OnCountdownFinished();
    void SetTimerText();
    void ShowHurry();
    void ResetDisplay();

    engine::RoutineHandle _countdownRoutine;
    int _timerCurrent = 0;
    float _powerCurrent = 0;
    float _powerMax = 0;
    bool _canCheckTimer = false;
    bool _inArea = false;
    float _currentCountDown = 0;
    bool _isCountdownActive = false;
    bool _isGuardChecking = false;
};

}  // namespace game
