/*
 * Lets the player pick the escape lock with keys, one fill of the bar for each. A completed fill
 * saves the progress, spends a key and starts the next, until the keys run out or the player
 * leaves the zone. The last key is cut short at progressCancel instead: FailRoutine resets the
 * progress and plays the catching, and the blocked event from the animation returns the player to
 * the cell. Changes of keys or of state come back through LoadActivity, which refreshes the zone
 * and the indicators.
 */
#include "prison/escape/gravelock_controller.h"

#include <fmt/format.h>

#include "digging/level/mining_countdown_controller.h"
#include "digging/level/prison_level_controller.h"
#include "engine/engine.h"
#include "foundation/bars/fill_bar_controller.h"
#include "foundation/levels/level_references.h"
#include "foundation/saving/persist_manager.h"
#include "foundation/scenes/scene_loader.h"
#include "foundation/scenes/screen_fader.h"
#include "foundation/states/game_state_invoker.h"
#include "foundation/states/game_state_listener.h"
#include "idle/economy/idle_events.h"
#include "idle/economy/idle_inventory.h"
#include "idle/economy/idle_references.h"
#include "idle/zones/snap_zone.h"
#include "presentation/animation/animation_event_sender.h"
#include "presentation/audio/feedback_manager.h"
#include "prison/escape/escape_indicators.h"
#include "prison/player/player_brain.h"
#include "quests/core/quest_controller.h"

namespace game {
namespace {

constexpr float kRealizeDuration = 2;
constexpr float kCaughtDuration = 3;
constexpr float kCurtainDuration = 1;
constexpr float kBlinkDuration = 1;

PlayerBrain& Player() { return *LevelReferences::Instance()->playerBrain; }

MiningCountdownController& Countdown() { return *PrisonLevelController::Instance()->miningCountdownController; }

}  // namespace

void GravelockController::OnEnable() {
    // The saved count is restored first, so a lock picked part of the way keeps its progress when
    // the scene is loaded again.
    _currentProgress = PersistManager::Instance()->EscapeSpentKeyAmount();
    LoadTextAndActivity();
    IdleInventory::Events()->onCurrencyChanged.Add(this, &GravelockController::LoadActivity);
    snapZone->onZoneAction.Add(this, &GravelockController::OnZoneAction);
    MiningCountdownController::OnCaughtAnimatorStarted.Add(this, &GravelockController::StopProgress);
    AnimationEventSender::OnBlocked.Add(this, &GravelockController::OnAnimationEventSendBlock);
    activityListener->onStateUpdated.Add(this, &GravelockController::LoadTextAndActivity);
    keyActivityListener->onStateUpdated.Add(this, &GravelockController::LoadTextAndActivity);
}

void GravelockController::OnDisable() {
    if (IdleInventory::HasInstance()) IdleInventory::Events()->onCurrencyChanged.RemoveAll(this);
    if (snapZone) snapZone->onZoneAction.RemoveAll(this);
    MiningCountdownController::OnCaughtAnimatorStarted.RemoveAll(this);
    AnimationEventSender::OnBlocked.RemoveAll(this);
    if (activityListener) activityListener->onStateUpdated.RemoveAll(this);
    if (keyActivityListener) keyActivityListener->onStateUpdated.RemoveAll(this);
}

void GravelockController::LoadTextAndActivity() {
    LoadActivity();
    LoadText();
}

void GravelockController::LoadActivity() {
    const bool hasKey = IdleInventory::TotalKey() > 0;
    // The zone stays off from ResetProgress until ReturnToCell, even if keys are left.
    zoneActivityPack.SetEnabled(!_onResetState && hasKey && activityListener->IsStateActive());
    // Raised on every refresh while the pack is active, not just when it turns active.
    if (zoneActivityPack.IsActive()) OnZoneActive.Raise();
    // Spent keys count too, so the indicator doesn't vanish when the last key is used.
    const bool knowsKeys = hasKey || PersistManager::Instance()->SpentKeyAmount() > 0;
    keyIndicatorActivityPack.SetEnabled(keyActivityListener->IsStateActive() && knowsKeys);
    if (!hasKey) StopProgress();
    caughtActivityPack.SetEnabled(_caughtState);
}

void GravelockController::ShowCount(int keys) { gravelockIndicator->SetText(fmt::format("{}/{}", keys, maxKeyCount)); }

void GravelockController::SetProgress(int keys) {
    _currentProgress = keys;
    PersistManager::Instance()->SetEscapeSpentKeyAmount(keys);
}

void GravelockController::OnZoneAction(const ZoneAction& zoneAction) {
    if (zoneAction.zoneState == ZoneState::CharacterExit) StopProgress();
    if (zoneAction.zoneState == ZoneState::ReadyForAction) TryStartProgress();
}

void GravelockController::TryStartProgress() {
    const bool canPick = _currentProgress < maxKeyCount && IdleInventory::TotalKey() > 0;
    InvokeStatus(canPick);
    SetProgressActivity(canPick);
    if (!canPick) return;
    fillBarController->SetFillAmount(0);
    fillBarController->SetFillAmountWithTween(
        1, processDuration, [this] { OnFillBarComplete(); }, [this] { OnFillBarUpdate(); });
}

// A fill broken off costs no key: left at 0.7, it starts again from 0, since SpendKey runs only on
// completion. The tween is killed before the reset, or it would write over the 0.
void GravelockController::StopProgress() {
    fillBarController->KillProcess();
    fillBarController->SetFillAmount(0);
    InvokeStatus(false);
    SetProgressActivity(false);
}

void GravelockController::InvokeStatus(bool state) {
    // LoadActivity stops the progress on every refresh without a key, so an unchanged status must
    // raise nothing.
    if (std::exchange(_progressStatus, state) == state) return;
    OnLockPickStateChanged.Raise(state);
    lockpickingInvoker->SetActiveState(state);
}

void GravelockController::SetProgressActivity(bool state) {
    progressActivityPack.SetEnabled(state);
    gravelockIndicator->SetProcessing(state);
}

void GravelockController::OnFillBarUpdate() {
    // With maxKeyCount 5, the fill that starts at 4 is the last: 4 + 1 >= 5. Reaching
    // progressCancel fails it before its key is spent.
    const bool isLastKey = _currentProgress + 1 >= maxKeyCount;
    if (isLastKey && fillBarController->FillAmount() >= progressCancel) OnEscapeFail();
}

void GravelockController::OnFillBarComplete() {
    SetProgress(_currentProgress + 1);
    // Spent before TryStartProgress looks at the keys: with one key left, the next fill would
    // otherwise start on a key already used up.
    SpendKey();
    LoadTextAndActivity();
    TryStartProgress();
}

void GravelockController::SpendKey() {
    FeedbackManager::Instance()->GenerateHaptic(HapticType::LightImpact);
    IdleInventory::SpendCurrency(1, IdleInventory::References().keyCurrency);
    PersistManager& record = *PersistManager::Instance();
    record.SetSpentKeyAmount(record.SpentKeyAmount() + 1);
}

void GravelockController::OnEscapeFail() {
    StartRoutine(FailRoutine());
    OnEscapeFailed.Raise();
}

// The waits add up: realizing takes 2 seconds and the catching 3, so the caught animator opens at
// 5 and the caught state ends at 6.
engine::Routine GravelockController::FailRoutine() {
    // Set before ResetProgress, whose LoadActivity turns caughtActivityPack on by it.
    _caughtState = true;
    fillBarController->KillProcess();
    ResetProgress();
    // ResetProgress has just turned the indicator and its processing place off, so both must be
    // set after it.
    keyIndicatorActivityPack.SetEnabled(true);
    gravelockIndicator->SetProcessing(true);
    escapeFailInvoker->SetActiveState(true);
    PrisonLevelController::Instance()->CheckGuardByRoom();
    Player().PlayCaughtRealizeAnim();
    // The saved progress is 0 by now, but the sign keeps the count at the moment of failure: 4/5
    // when maxKeyCount is 5.
    ShowCount(maxKeyCount - 1);
    co_await engine::Seconds(kRealizeDuration);

    Player().GetCaughtWithoutEventInvoke();
    co_await engine::Seconds(kCaughtDuration);

    Countdown().OpenCaughtAnimator();
    LoadTextAndActivity();
    co_await engine::Seconds(kCurtainDuration);

    gravelockIndicator->SetProcessing(false);
    _caughtState = false;
    LoadTextAndActivity();
}

void GravelockController::ResetProgress() {
    OnLockPickStateChanged.Raise(false);
    _onResetState = true;
    fillBarController->SetFillAmount(0);
    SetProgress(0);
    LoadTextAndActivity();
    SetProgressActivity(false);
    keyIndicatorActivityPack.SetEnabled(false);
}

void GravelockController::OnAnimationEventSendBlock() {
    Countdown().SetComponents(false, true);
    // The callback holds a Ref, so nothing happens if the controller is destroyed before it runs.
    SceneLoader::Instance()->screenFader->Blink(kBlinkDuration, [self = engine::Ref<GravelockController>(*this)] {
        if (self) self->ReturnToCell();
    });
}

void GravelockController::ReturnToCell() {
    Player().OnRestart(*PrisonLevelController::Instance()->GetCurrentRoom());
    QuestController::Instance()->TryInvokeQuestWillNotShow();
    QuestController::OnEnterRoom.Raise();
    // Takes effect on the zone at the next LoadActivity.
    _onResetState = false;
    Countdown().SetComponents(false, false);
    escapeFailInvoker->SetActiveState(false);
}

}  // namespace game
