/*
 * Connects two UI buttons to the training's slots. The exit button raises a static event that the
 * slots listen to, while the complete button asks the action listener to finish the selected
 * slot's station. Both subscribe at start and unsubscribe on destruction, and without a button
 * they do neither.
 */
#include "minigames/daily_training/daily_quest_exit_button.h"

#include "engine/ui/button.h"
#include "minigames/daily_training/daily_quest_item_action_listener.h"

namespace game {

void DailyQuestExitButton::OnStart() {
    if (button) button->onClick.Add(this, &DailyQuestExitButton::OnClick);
}

void DailyQuestExitButton::OnDestroy() {
    if (button) button->onClick.RemoveAll(this);
}

// The result is dropped: with no station selected, or a finished one, the press changes nothing.
void DailyQuestCompleteButton::TryCompleteQuest() { DailyQuestItemActionListener::TryCompleteCurrentWork(); }

void DailyQuestCompleteButton::OnStart() {
    if (button) button->onClick.Add(this, &DailyQuestCompleteButton::OnClick);
}

void DailyQuestCompleteButton::OnDestroy() {
    if (button) button->onClick.RemoveAll(this);
}

}  // namespace game
