/*
 * Counts down the seconds before the player is busted and handles what follows. Low power, through
 * CheckTimer, or the clock's night event starts the StartCountDown routine; the pipeline event,
 * the end of the night countdown or, outside it, leaving the area stops it. Outside the night
 * countdown, reaching zero opens the busted panel, from which a restart or a completed ad leads
 * on; in the night countdown the clock is told to finish instead. These paths share
 * _isCountdownActive, _canCheckTimer and the routine's handle, so a change to one path has to keep
 * all three in step.
 */
#include "digging/level/mining_countdown_controller.h"

#include <cmath>

#include "digging/level/prison_level_controller.h"
#include "digging/mining/mine_controller.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/engine.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_tweens.h"
#include "foundation/analytics/analytics_manager.h"
#include "foundation/analytics/event_id.h"
#include "foundation/managers/light_manager.h"
#include "foundation/saving/persist_manager.h"
#include "foundation/states/game_state_invoker.h"
#include "idle/economy/idle_persist_data.h"
#include "presentation/audio/sound_manager.h"
#include "presentation/buttons/reward_ad_button.h"
#include "prison/day_cycle/day_cycle_manager.h"
#include "prison/fights/fight_manager.h"
#include "prison/player/crawling_handler.h"
#include "prison/player/player_brain.h"
#include "prison/rooms/prison_room.h"

namespace game {
namespace {

namespace tween = engine::tween;
using engine::Ease;

constexpr int kTutorialSeconds = 10;
constexpr int kHurrySeconds = 3;
/// Of the number's entrance and of the glow behind it.
constexpr float kBeat = 0.5f;
constexpr float kPanelDuration = 0.35f;
constexpr float kLadderResetDelay = 1.5f;

DayCycleManager& Clock() { return *DayCycleManager::Instance(); }
PrisonLevelController& Level() { return *PrisonLevelController::Instance(); }
bool IsNightCountdown() { return Clock().nightCountdownStarted; }

void SendBustedEvent(const char* kind, const char* action) {
    AnalyticsManager::Instance()->SendEvent(EventId::Block(), EventId::Busted, EventId::Popup, kind, action, true);
}

}  // namespace

void MiningCountdownController::Init() {
    using Self = MiningCountdownController;
    rewardAdButton->onAdComplete.Add(this, &Self::OnAdComplete);
    restartButton->onClick.Add(this, &Self::OnRestartClicked);
    _canCheckTimer = true;

    // Removed in OnDestroy and not on disabling, so the events still reach a switched-off
    // component.
    PrisonLevelController::onRestart.Add(this, &Self::OnRestart);
    PlayerBrain::OnPlayerCaughtAnimationEnd.Add(this, &Self::OnPlayerGotCaughtAnimationEnd);
    PlayerBrain::OnMiningStatusChanged.Add(this, &Self::OnMiningStatusChanged);
    PlayerBrain::OnPersistDataInit.Add(this, &Self::OnPlayerPersistDataInit);
    MineController::OnPowerChanged.Add(this, &Self::OnPowerChanged);
    MineController::onCountdownChanged.Add(this, &Self::UpdateCountdown);
    DayCycleManager::setNightTimeCountdownState.Add(this, &Self::SetNightTimeCounter);
    DayCycleManager::onDayChanged.Add(this, &Self::OnDayChanged);
    CrawlingHandler::OnPipelineCompleted.Add(this, &Self::OnPipelineCompleted);

    ChangeFailedState(false);
    SetCountdownState(false);
}

void MiningCountdownController::OnDestroy() {
    PrisonLevelController::onRestart.RemoveAll(this);
    PlayerBrain::OnPlayerCaughtAnimationEnd.RemoveAll(this);
    PlayerBrain::OnMiningStatusChanged.RemoveAll(this);
    PlayerBrain::OnPersistDataInit.RemoveAll(this);
    MineController::OnPowerChanged.RemoveAll(this);
    MineController::onCountdownChanged.RemoveAll(this);
    DayCycleManager::setNightTimeCountdownState.RemoveAll(this);
    DayCycleManager::onDayChanged.RemoveAll(this);
    CrawlingHandler::OnPipelineCompleted.RemoveAll(this);
}

// Starting and stopping.

void MiningCountdownController::OnPowerChanged(float current, float max) {
    _powerCurrent = current;
    _powerMax = max;
}

// Gives CanCheckTimer's ratio a maximum even if no OnPowerChanged has come yet.
void MiningCountdownController::OnPlayerPersistDataInit(const CharacterPersistData& data) { _powerMax = data.power; }

bool MiningCountdownController::CanCheckTimer() const {
    // With a powerRatio of 0.2 and a maximum of 100, power 15 passes (0.2 > 0.15) and power 20
    // does not. A running countdown blocks a second one.
    return _canCheckTimer && _inArea && countdownData.powerRatio > _powerCurrent / _powerMax && !_isCountdownActive;
}

void MiningCountdownController::CheckTimer() {
    if (CanCheckTimer()) SetCountdownState(true);
}

void MiningCountdownController::SetNightTimeCounter(bool state) {
    // Set first, because StartCountDown reads the flag to choose where its seconds come from.
    Clock().nightCountdownStarted = state;
    SetCountdownState(state);
}

void MiningCountdownController::SetCountdownState(bool state) {
    if (state) {
        // A start is ignored while a routine is held, so repeated calls cannot speed the count up.
        if (!_countdownRoutine) _countdownRoutine = StartRoutine(StartCountDown(static_cast<int>(_currentCountDown)));
        return;
    }
    ResetDisplay();
    countAudio->Stop();
    // The handle is emptied along with the stop; left filled, it would block the next start.
    StopRoutine(std::exchange(_countdownRoutine, {}));
}

void MiningCountdownController::SetCountdownActivity(bool state) {
    _isCountdownActive = state;
    countdownInvoker->SetActiveState(state);
}

void MiningCountdownController::OnMiningStatusChanged(bool inArea) {
    _inArea = inArea;
    if (inArea) {
        // Entering again lifts the block that OnCountdownFinished put on CheckTimer.
        _canCheckTimer = true;
        return;
    }

    caughtPanel->SetEnabled(false);
    countAudio->Stop();
    // Comes before SetCountdownState(false), whose ResetDisplay would clear _isCountdownActive and
    // with it the sign that the player left in time.
    if (_isCountdownActive) OnLeftInTime();
    // The night countdown runs on outside the area.
    if (IsNightCountdown()) return;

    if (failedPanel->ActiveSelf()) ChangeFailedState(false);
    SetCountdownState(false);
}

void MiningCountdownController::OnLeftInTime() {
    if (Level().GetLastRoom()->IsFighterRoom()) {
        FightManager::Instance()->setDayOnEnd = true;
        return;
    }
    Level().CheckGuardByRoom();
    // Keeps StartCountDown from calling FinishTimer when the night's seconds run out.
    if (IsNightCountdown()) _isGuardChecking = true;
}

void MiningCountdownController::OnPipelineCompleted() {
    // After one Init, only the first completed pipeline stops a countdown.
    CrawlingHandler::OnPipelineCompleted.RemoveAll(this);
    if (_countdownRoutine) SetCountdownState(false);
}

// Counting.

engine::Routine MiningCountdownController::StartCountDown(int countdown) {
    OnCountdownStarted.Raise();
    SetCountdownActivity(true);

    if (IsNightCountdown()) {
        // Rounded up and written back, so that count and clock start from the same whole second:
        // 7.2 left becomes 8 in both.
        _timerCurrent = static_cast<int>(std::ceil(Clock().CurrentNightCounter()));
        Clock().SetNightCounter(static_cast<float>(_timerCurrent), false);
    } else {
        _timerCurrent = PersistManager::Instance()->IsDigOnBoardingDone() ? countdown : kTutorialSeconds;
    }

    // An endless tween has no end to jump to.
    tween::KillOf(*bgText);
    tween::Fade(*bgText, 1, kBeat).From(0.0f).Ease(Ease::Linear).Loops(engine::Tween::kForever, engine::Loop::Yoyo);
    if (PersistManager::Instance()->SoundsEnabled()) countAudio->Play();

    while (_timerCurrent > 0) {
        // Counting comes before showing: a countdown of 5 shows 4, 3, 2, 1 and 0, each for a
        // second, and ends after five. The hurry text needs a start above 3, since a start of 3
        // shows 2 first.
        --_timerCurrent;
        SetTimerText();
        if (_timerCurrent == kHurrySeconds) ShowHurry();
        OnTimerTick.Raise(_timerCurrent);
        co_await engine::Seconds(1);
    }

    countAudio->Stop();
    OnCountdownFinished();
    if (IsNightCountdown() && !_isGuardChecking) Clock().FinishTimer();
}

void MiningCountdownController::OnCountdownFinished() {
    _timerCurrent = 0;
    ResetDisplay();
    // CheckTimer stays shut until the player enters the area again or buys time; otherwise low
    // power could start a new countdown behind the panel.
    _canCheckTimer = false;
    if (IsNightCountdown()) return;

    SoundManager::Instance()->PlaySound("popup");
    ChangeFailedState(true);
    Clock().ChangeTimerState(true);
}

void MiningCountdownController::SetTimerText() {
    timerText->GetObject().SetActive(true);
    timerText->SetText(std::to_string(_timerCurrent));
    tween::Fade(*timerText, 1, kBeat).From(0.0f);
    // Shrinks from 2 to 1.5 within half of the one-second tick, so it is done before the next
    // number.
    tween::Scale(timerText->GetTransform(), 1.5f, kBeat).From(engine::kOne * 2.0f);
}

void MiningCountdownController::ShowHurry() {
    hurryText->SetActive(true);
    tween::PunchScale(hurryText->GetTransform(), engine::kOne * 0.02f, 1, 1, 1).Loops(5).Ease(Ease::Linear);
    bgText->SetColor(bgTextColor);
    LightManager::Instance()->SetGettingCaughtWeight(true);
}

void MiningCountdownController::ResetDisplay() {
    timerText->GetObject().SetActive(false);
    // Completed and not killed, so that a punch cut short leaves the text at its resting scale.
    tween::CompleteOf(hurryText->GetTransform());
    // The tint fades out from full strength, so it would flash if it had not been on.
    if (hurryText->ActiveSelf()) LightManager::Instance()->SetGettingCaughtWeight(false);
    hurryText->SetActive(false);
    tween::KillOf(*bgText);
    bgText->SetColor(engine::kWhite.WithAlpha(0));
    SetCountdownActivity(false);
}

// The busted panel.

void MiningCountdownController::ChangeFailedState(bool state) {
    if (state) SendBustedEvent(EventId::Other, EventId::Show);

    // Both are shown even for closing, or the shrinking would not be seen; the tween's end then
    // sets the final state.
    failedParent->SetActive(true);
    failedPanel->SetActive(true);
    // A closing tween that ran on would hide a panel that has been opened again.
    tween::KillOf(failedParent->GetTransform());
    tween::Scale(failedParent->GetTransform(), state ? 1.0f : 0.0f, kPanelDuration)
        .From(state ? engine::kZero : engine::kOne)
        .Ease(state ? Ease::OutBack : Ease::InBack)
        .OnComplete(this, [this, state] {
            failedParent->SetActive(state);
            failedPanel->SetActive(state);
        });

    // The states switch at once, without waiting for the tween.
    miningFailPanelInvoker->SetActiveState(state);
    failedPanelInvoker->SetActiveState(state);
}

void MiningCountdownController::OnRestartClicked() {
    SendBustedEvent(EventId::Other, EventId::Complete);
    idInvoker.InvokeId();
    Level().CheckGuardByRoom();
    PrisonLevelController::onRestartClicked.Raise();
    ChangeFailedState(false);
}

void MiningCountdownController::OnAdComplete(bool state) {
    // An ad that was not completed leaves the panel open, so the restart remains.
    if (!state) return;
    SendBustedEvent(EventId::Reward, EventId::Complete);
    OnCountdownAddClicked();
}

void MiningCountdownController::OnCountdownAddClicked() {
    // A multiplier of 0.5 and a countdown of 30 give 15 seconds.
    const int seconds = engine::RoundToInt(countdownData.purchasedMultiplier * _currentCountDown);
    _timerCurrent = seconds;
    Clock().OnBuyTime(static_cast<float>(seconds));
    _canCheckTimer = true;
    ChangeFailedState(false);
    PrisonLevelController::onCountdownAdd.Raise(seconds);

    // The clock may have started its final countdown meanwhile, and two routines would count twice as fast.
    StopRoutine(_countdownRoutine);
    // In a night countdown the routine reads the clock and not this argument, so OnBuyTime has to
    // come earlier.
    _countdownRoutine = StartRoutine(StartCountDown(seconds));
}

// The catch.

void MiningCountdownController::OnPlayerGotCaughtAnimationEnd() {
    if (IsNightCountdown()) {
        // In the night countdown the blocks restart at once and the ladder is reset with a delay
        // of 1.5 seconds; the full Restart below is for other catches.
        Level().RestartBlocks();
        OpenCaughtAnimator();
        Level().ResetLadder(kLadderResetDelay);
        return;
    }
    Level().Restart();
    ChangeFailedState(false);
    SoundManager::Instance()->PlaySound("popup");
}

void MiningCountdownController::OpenCaughtAnimator() {
    // Stays on until OnRestartAnimationEnd or SetComponents switches it off.
    caughtAnimator->SetEnabled(true);
    OnCaughtAnimatorStarted.Raise();
}

void MiningCountdownController::SetComponents(bool animatorState, bool panelState) {
    caughtAnimator->SetEnabled(animatorState);
    caughtPanel->SetEnabled(panelState);
}

void MiningCountdownController::OnRestartAnimationEnd() { caughtAnimator->SetEnabled(false); }

void MiningCountdownController::OnRestart(PrisonRoom&) { caughtPanel->SetEnabled(false); }

}  // namespace game
