/*
 * Answers a press of the quest card, while enabled, by sending the camera to the target unless the
 * available quest's type is among those of the current level.
 */
#include "firstplay/tutorials/quest_exit_shower.h"

#include <algorithm>

#include "digging/level/level_data_helper.h"
#include "firstplay/onboarding/onboarding.h"
#include "firstplay/onboarding/onboarding_cam_controller.h"
#include "presentation/levels/map_change_point.h"
#include "quests/core/quest_canvas.h"
#include "quests/core/quest_controller.h"

namespace game {
namespace {

constexpr float kShowDuration = 1.35f;

}  // namespace

void QuestExitShower::OnEnable() {
    QuestCanvas::OnTutorialButtonClicked.Add(this, &QuestExitShower::OnTutorialButtonClicked);
}
void QuestExitShower::OnDisable() {
    QuestCanvas::OnTutorialButtonClicked.Remove(this, &QuestExitShower::OnTutorialButtonClicked);
}

// The level must hold a MapChangePoint, since the search result is used without a check.
void QuestExitShower::SetTarget() { target = engine::FindComponent<MapChangePoint>()->GetTransform(); }

const std::vector<QuestType>& QuestExitShower::GetQuestTypes() {
    return LevelDataHelper::CurrentLevelData().questTypes;
}

void QuestExitShower::OnTutorialButtonClicked() {
    const auto quest = QuestController::GetAvailableQuest();
    // With no available quest this test fails, so the way out is shown then too.
    if (quest && std::ranges::count(GetQuestTypes(), quest->questType) > 0) return;
    const Onboarding& onboarding = *Onboarding::Instance();
    // A press during a running camera show is dropped, not queued.
    if (!onboarding.IsCameraShowing())
        onboarding.items->camController->StartOnboarding(target, engine::kZero, kShowDuration);
}

}  // namespace game
