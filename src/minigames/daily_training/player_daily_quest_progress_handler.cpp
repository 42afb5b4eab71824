/*
 * Keeps the work count of the station in use and shows it as a bar and a "current/target" text. A
 * station's state event loads the target, the count and the reward label. Each work action then
 * raises the count here and on the station, and the one that reaches the target raises
 * OnProgressCompleted before the capsules are paid.
 */
#include "minigames/daily_training/player_daily_quest_progress_handler.h"

#include <fmt/format.h>

#include "engine/engine.h"
#include "engine/ui/label.h"
#include "foundation/bars/fill_bar_controller.h"
#include "foundation/managers/menu_manager.h"
#include "minigames/daily_training/daily_quest_item.h"
#include "presentation/audio/feedback_manager.h"
#include "presentation/currency/currency_floater.h"

namespace game {

void PlayerDailyQuestProgressHandler::OnEnable() {
    DailyQuestItem::OnStateChanged.Add(this, &PlayerDailyQuestProgressHandler::OnStateChanged);
}

void PlayerDailyQuestProgressHandler::OnDisable() {
    DailyQuestItem::OnStateChanged.Remove(this, &PlayerDailyQuestProgressHandler::OnStateChanged);
}

void PlayerDailyQuestProgressHandler::OnStateChanged(engine::Ref<DailyQuestItem> item, bool state) {
    // When use ends, the item, count and target are kept, so the redraw below shows the last
    // station's numbers.
    if (state) {
        _currentItem = item;
        // A remote target of 0 would leave the bar at 0 / 0, and the first action would finish the station anyway.
        _target = std::max(1, item->WorkData().targetCount);
        _current = item->CurrentProgress();
        if (amount) amount->SetText(std::to_string(item->WorkData().capsuleRewardAmount));
    }
    LoadProgress();
}

// Clears just the count shown here. The station keeps its own progress, which its next start of
// use loads again.
void PlayerDailyQuestProgressHandler::ResetProgress() {
    _current = 0;
    LoadProgress();
}

void PlayerDailyQuestProgressHandler::LoadProgress() {
    if (fillBarController) fillBarController->SetFillAmount(static_cast<float>(_current) / static_cast<float>(_target));
    SetText();
}

void PlayerDailyQuestProgressHandler::SetText() {
    if (text) text->SetText(fmt::format("{0}/{1}", _current, _target));
}

void PlayerDailyQuestProgressHandler::AddProgress() {
    // A late clip event, or one on a station taken again, must not pay a finished station a second time.
    if (!_currentItem || _currentItem->IsCompleted()) return;
    // Holds on to this station for the payout below, since listeners of the completion event could
    // change _currentItem.
    const engine::Ref<DailyQuestItem> item = _currentItem;
    // This count feeds the bar and the text, while the station keeps its own. Both must rise
    // together, or the next start of use would load a different number. With a target of 5, the
    // fifth action gives 5/5 and enters the payout.
    ++_current;
    item->IncreaseProgress(1);
    if (fillBarController)
        fillBarController->SetFillAmountWithTween(static_cast<float>(_current) / static_cast<float>(_target),
                                                  FillSeconds);
    SetText();

    if (_current >= _target) {
        OnProgressCompleted.Raise();
        const int reward = item->WorkData().capsuleRewardAmount;
        const engine::Vector3 from = earnPoint ? earnPoint->Position() : GetTransform().Position();
        if (reward > 0 && MenuManager::HasInstance() && MenuManager::Instance()->currencyFloater)
            MenuManager::Instance()->currencyFloater->EarnCurrencyAtWorldPoint(currency, from, reward);
    }
    if (FeedbackManager::HasInstance()) FeedbackManager::Instance()->GenerateHaptic(HapticType::LightImpact);
}

void PlayerDailyQuestProgressHandler::FakeProgress() {
    if (_currentItem) _currentItem->FakeProgressEffect();
}

}  // namespace game
