/*
 * Keeps the selected slot in a static field, so that buttons and slots can reach it without a
 * reference to the component, and mirrors the stations' use into a game state. The two are
 * separate: the flag follows the state events, while the selection is set and cleared by the
 * slots.
 */
#include "minigames/daily_training/daily_quest_item_action_listener.h"

#include "foundation/states/game_state_invoker.h"
#include "minigames/daily_training/daily_quest_item.h"
#include "minigames/daily_training/daily_quest_item_container.h"

namespace game {

void DailyQuestItemActionListener::SelectContainer(engine::Ref<DailyQuestItemContainer> container) {
    // Stored before the event, so a handler that reads SelectedContainer gets the new slot.
    _selectedContainer = container;
    OnContainerSelected.Raise();
}

bool DailyQuestItemActionListener::TryCompleteCurrentWork() {
    return _selectedContainer && _selectedContainer->TryComplete();
}

void DailyQuestItemActionListener::OnEnable() {
    DailyQuestItem::OnStateChanged.Add(this, &DailyQuestItemActionListener::OnStateChanged);
}

void DailyQuestItemActionListener::OnDisable() {
    DailyQuestItem::OnStateChanged.Remove(this, &DailyQuestItemActionListener::OnStateChanged);
}

void DailyQuestItemActionListener::OnStateChanged(engine::Ref<DailyQuestItem> /*item*/, bool state) {
    // Follows the latest event from whichever station raised it; there is no count of stations in
    // use.
    if (gameStateInvoker) gameStateInvoker->SetActiveState(state);
}

}  // namespace game
