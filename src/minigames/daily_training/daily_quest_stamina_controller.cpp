/*
 * Runs the player's stamina as a small state machine. Each Tick either recovers after exhaustion,
 * spends while the player works, or refills while he is idle, and then sends the ratio to the bar
 * and the listeners. Exhaustion locks out spending until stamina is nearly full again. Taking a
 * station sets that station's spending speed and starts it with full stamina.
 */
#include "minigames/daily_training/daily_quest_stamina_controller.h"

#include <algorithm>

#include "engine/engine.h"
#include "foundation/bars/fill_bar_controller.h"
#include "foundation/remote/remote_manager.h"
#include "minigames/daily_training/daily_quest_controller.h"
#include "minigames/daily_training/daily_quest_data.h"
#include "minigames/daily_training/daily_quest_item.h"
#include "minigames/daily_training/quest_tap_button.h"

namespace game {
namespace {

// Keeps remote values within the controller's own limits. MaxStamina passes through here too, and
// the ratio divides by it.
float Bounded(float value) {
    return std::clamp(value, DailyQuestStaminaController::MinValue, DailyQuestStaminaController::MaxValue);
}

const DailyQuestEconomyData& Economy() { return RemoteManager::Config().dailyQuestEconomyData; }

}  // namespace

// The event carries no value and is raised even when the state stays the same, so SetFull
// announces it each time.
void DailyQuestStaminaController::SetRecovering(bool state) {
    _isRecovering = state;
    OnAutoRecoverStateChanged.Raise();
}

float DailyQuestStaminaController::MaxStamina() { return Bounded(Economy().maxStamina); }

void DailyQuestStaminaController::OnEnable() {
    DailyQuestItem::OnStateChanged.Add(this, &DailyQuestStaminaController::OnQuestItemStateChanged);
}

void DailyQuestStaminaController::OnDisable() {
    DailyQuestItem::OnStateChanged.Remove(this, &DailyQuestStaminaController::OnQuestItemStateChanged);
}

void DailyQuestStaminaController::OnStart() { SetFull(); }

void DailyQuestStaminaController::Tick() {
    // Tested before IsWorking, so holding the button during recovery spends nothing.
    if (_isRecovering) {
        Recover();
        // Limit serves at both ends: as the floor that starts recovery and as the margin below the
        // maximum that ends it. With a maximum of 100 and a Limit of 1, recovery starts below 1
        // and ends at 99.
        if (_currentStamina + Limit >= MaxStamina()) {
            SetRecovering(false);
            // Work goes on only with a new press.
            QuestTapButton::InvokeState(false);
        }
    } else if (DailyQuestController::IsWorking()) {
        if (_currentStamina < Limit) {
            SetRecovering(true);
            // Recovery begins in the same tick, so the exhausted tick already gains stamina.
            Recover();
        } else {
            // The speed is per second: a speed of 10 over a frame of 0.02 seconds takes 0.2.
            SetStamina(_currentStamina - spendSpeed * engine::Time::Delta());
        }
    } else {
        Recover();
    }
    SetFillAmountByRatio();
}

void DailyQuestStaminaController::SetFull() {
    SetRecovering(false);
    _currentStamina = MaxStamina();
    if (fillBarController) fillBarController->KillProcess();
    SetFillAmountByRatio();
}

// The multiplier is stamina per second, and the result is clamped like any other change. The bar
// and the listeners learn of it at the next Tick.
void DailyQuestStaminaController::AddValue(float multiplier) {
    SetStamina(_currentStamina + engine::Time::Delta() * multiplier);
}

void DailyQuestStaminaController::Recover() {
    SetStamina(_currentStamina + engine::Time::Delta() * Bounded(Economy().staminaRecoverSpeed));
}

void DailyQuestStaminaController::SetFillAmountByRatio() {
    const float ratio = _currentStamina / MaxStamina();
    if (fillBarController) fillBarController->SetFillAmount(ratio);
    OnStaminaRatioChanged.Raise(ratio);
}

// The maximum is read from the remote values at each change, so a lowered maximum also cuts the
// current stamina here.
void DailyQuestStaminaController::SetStamina(float value) { _currentStamina = std::clamp(value, 0.0f, MaxStamina()); }

void DailyQuestStaminaController::OnQuestItemStateChanged(engine::Ref<DailyQuestItem> item, bool state) {
    // Leaving a station changes neither the stamina nor the speed; idle ticks do the refilling.
    if (!state || !item) return;
    spendSpeed = Bounded(item->WorkData().staminaSpendAmount);
    SetFull();
}

}  // namespace game
