/*
 * Keeps one bar for two uses: quest events fill it with the share of the day's work still open,
 * and timer updates with time over the length of the night. Each event sets the bar directly, so
 * the latest one decides what it shows.
 */
#include "presentation/panels/day_cycle_panel.h"

#include <algorithm>

#include "engine/engine.h"
#include "engine/ui/label.h"
#include "foundation/bars/fill_bar_controller.h"
#include "foundation/saving/persist_manager.h"
#include "foundation/states/game_state_listener.h"
#include "prison/day_cycle/day_cycle_manager.h"
#include "prison/day_cycle/day_helper.h"
#include "quests/core/quest_controller.h"
#include "quests/core/quest_item.h"

namespace game {
namespace {

// Keeps the division in `OnTimerUpdate` finite while no night length has come in, as `_nightTime`
// starts at 0.
constexpr float kShortestNight = 0.01f;
constexpr float kTimerDuration = 0.35f;
constexpr float kProgressDuration = 0.25f;

/// The share of the day's work that is left when the present quest has got this far. A day without quests is whole.
float OpenShare(float progress) {
    const auto& quests = PersistManager::Instance()->Questdata();
    if (quests.empty()) return 1;
    const auto complete = std::ranges::count_if(quests, [](const auto& entry) { return entry.second.isComplete; });
    // With 4 quests, 1 of them complete and the present one at 0.5, this gives 1 - 1.5 / 4 =
    // 0.625.
    return 1 - (static_cast<float>(complete) + progress) / static_cast<float>(quests.size());
}

}  // namespace

void DayCyclePanel::OnEnable() {
    DayCycleManager::onDayChanged.Add(this, &DayCyclePanel::OnDayChanged);
    DayCycleManager::onTimerUpdate.Add(this, &DayCyclePanel::OnTimerUpdate);
    QuestItem::OnProgressUpdate.Add(this, &DayCyclePanel::OnUpdateProgression);
    QuestController::onQuestSelected.Add(this, &DayCyclePanel::OnQuestSelected);
    DayCycleManager::OnNightTimeChanged.Add(this, &DayCyclePanel::OnNightTimeChanged);
    QuestController::OnDailyQuestsAlreadyCompleted.Add(this, &DayCyclePanel::OnDailyQuestAlreadyCompleted);
    activityListener->onStateUpdated.Add(this, &DayCyclePanel::OnStateUpdated);
    // Comes after the subscription, so that a state it raises reaches `OnStateUpdated`.
    activityListener->ForceLoadActivity();
    OnDayChanged();
}

void DayCyclePanel::OnDisable() {
    DayCycleManager::onDayChanged.RemoveAll(this);
    DayCycleManager::onTimerUpdate.RemoveAll(this);
    QuestItem::OnProgressUpdate.RemoveAll(this);
    QuestController::onQuestSelected.RemoveAll(this);
    DayCycleManager::OnNightTimeChanged.RemoveAll(this);
    QuestController::OnDailyQuestsAlreadyCompleted.RemoveAll(this);
    // The listener is an object that may be gone by now, unlike the static events above.
    if (activityListener) activityListener->onStateUpdated.RemoveAll(this);
}

void DayCyclePanel::OnStateUpdated(bool state) { parent->SetActive(state); }

void DayCyclePanel::OnDayChanged() {
    dayText->SetText(fmt::format("{0} {1}", DayHelper::GetDayName(), DayHelper::TotalDayCount()));
}

void DayCyclePanel::OnTimerUpdate(float time, bool tween) {
    _nightTime = std::max(_nightTime, kShortestNight);
    if (tween) {
        dayCycleBar->SetFillAmountWithTween(time / _nightTime, kTimerDuration);
        return;
    }
    // A tween still running would go on to overwrite the amount set below.
    dayCycleBar->KillProcess();
    dayCycleBar->SetFillAmount(time / _nightTime);
}

void DayCyclePanel::OnQuestSelected(const QuestData& questData) {
    dayCycleBar->SetFillAmountWithTween(OpenShare(questData.progresion), 0);
}

void DayCyclePanel::OnUpdateProgression(float amount, const QuestData&) {
    // A quest already marked complete that reports progress 1 counts twice: with 4 of 4 complete
    // that is 1 - 5 / 4 = -0.25, which the clamp turns into an empty bar.
    dayCycleBar->SetFillAmountWithTween(engine::Clamp01(OpenShare(amount)), kProgressDuration);
}

void DayCyclePanel::OnDailyQuestAlreadyCompleted() { dayCycleBar->SetFillAmountWithTween(0, 0); }

}  // namespace game
