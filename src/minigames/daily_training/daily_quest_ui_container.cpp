/*
 * Fills one training card: SetData brings its day label and picture, separate calls set its look
 * and countdown text, and presses of its action pass on through onClicked, a link that lasts from
 * start to destruction.
 */
#include "minigames/daily_training/daily_quest_ui_container.h"

#include <fmt/format.h>

#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "minigames/daily_training/button_reward_action.h"
#include "minigames/daily_training/daily_quest_controller.h"
#include "minigames/daily_training/daily_quest_references.h"

namespace game {

void DailyQuestUIContainer::OnStart() {
    if (rewardAction) rewardAction->onClicked.Add(this, &DailyQuestUIContainer::OnRewardActionClicked);
}

void DailyQuestUIContainer::OnDestroy() {
    if (rewardAction) rewardAction->onClicked.RemoveAll(this);
}

// `dayIndex` counts from 0 and the label from 1, so index 2 reads "DAY 3". The label is set first,
// so it is right even where no controller exists to supply a picture.
void DailyQuestUIContainer::SetData(std::string_view id, int dayIndex) {
    if (description) description->SetText(fmt::format("DAY {0}", dayIndex + 1));
    if (!icon || !DailyQuestController::HasInstance()) return;
    const engine::Ref<DailyQuestReferences> references = DailyQuestController::Instance()->References();
    // A group without a picture leaves the card's own.
    if (references && references->GetQuestWorkGroup(id).icon) icon->SetSprite(references->GetQuestWorkGroup(id).icon);
}

void DailyQuestUIContainer::SetCurrentState(std::string_view stateId) {
    _currentState = stateId;
    toggle.SetActiveItem(stateId, true);
}

void DailyQuestUIContainer::SetTimerText(std::string text) {
    if (timerText) timerText->SetText(std::move(text));
}

}  // namespace game
