/*
 * Decides which camera show the player gets: the workplace of the available quest or, with no
 * quest available, the room. TryShowQuest holds the common checks, TryShowWorkplace or TryShowRoom
 * picks an id, and TryShowOnboarding finds its group and starts it after a delay. Saved ids keep a
 * workplace from being shown automatically again, while the button can repeat it without arrows.
 */
#include "firstplay/tutorials/quest_camera_show_handler.h"

#include <algorithm>

#include "digging/level/prison_level_controller.h"
#include "firstplay/onboarding/onboarding.h"
#include "firstplay/tutorials/on_boarding_save_helper.h"
#include "foundation/states/game_state_listener.h"
#include "prison/player/player_brain.h"
#include "quests/core/quest_canvas.h"
#include "quests/core/quest_controller.h"

namespace game {

void QuestCameraShowHandler::OnEnable() {
    QuestController::onQuestSelected.Add(this, &QuestCameraShowHandler::OnQuestSelected);
    QuestController::OnDailyQuestsCompleted.Add(this, &QuestCameraShowHandler::OnQuestsCompleted);
    QuestCanvas::OnTutorialButtonClicked.Add(this, &QuestCameraShowHandler::OnTutorialButtonClicked);
}

void QuestCameraShowHandler::OnStart() {
    OnboardingBaseHandler::OnStart();
    // TryShowQuest reads both states, so they are loaded before the routine starts.
    roomShowListener->ForceLoadActivity();
    mainShowListener->ForceLoadActivity();
    StartRoutine(TryShowWithDelay());
}

void QuestCameraShowHandler::OnDisable() {
    QuestController::onQuestSelected.RemoveAll(this);
    QuestController::OnDailyQuestsCompleted.RemoveAll(this);
    QuestCanvas::OnTutorialButtonClicked.RemoveAll(this);
}

void QuestCameraShowHandler::OnTutorialButtonClicked() {
    if (TryShowQuest(true, 0)) QuestCanvas::OnButtonEffectRequested.Raise();
}

engine::Routine QuestCameraShowHandler::TryShowWithDelay() {
    co_await engine::Seconds(0.5f);
    // Read and cleared in one go, so a set flag serves one start. The quest show waits 0.5 seconds
    // here and 0.5 more before it begins, one second in all.
    if (!std::exchange(ShowRoomSet, false)) {
        TryShowQuest(false, 0.5f);
    } else if (TryShowOnboarding(RoomId, 0.5f, true)) {
        SubRoom();
    }
}

// A type with the value 3 gives quest_3. These ids are saved and matched against the groups, so
// renumbering QuestType would break both links.
std::string QuestCameraShowHandler::GetOnboardingId(QuestType type) {
    return fmt::format("quest_{}", static_cast<int>(type));
}

bool QuestCameraShowHandler::TryShowQuest(bool ignoreSave, float delay) {
    if (PrisonLevelController::IsInitialized()) PrisonLevelController::Instance()->SetRoomPoint();
    if (Onboarding::Instance()->IsCameraShowing() || _onTutorial || !mainShowListener->IsStateActive()) return false;
    // An available quest settles the result alone: if its workplace is not shown, the room is not
    // tried.
    if (const auto quest = QuestController::GetAvailableQuest())
        return TryShowWorkplace(quest->questType, ignoreSave, delay);
    return roomShowListener->IsStateActive() && TryShowRoom(delay);
}

bool QuestCameraShowHandler::TryShowWorkplace(QuestType type, bool ignoreSave, float delay) {
    if (std::ranges::count(discardedQuests, type) > 0) return false;
    const std::string id = GetOnboardingId(type);
    if (!ignoreSave && OnBoardingSaveHelper::IsOnboardingSaved(id)) return false;
    OnBoardingSaveHelper::SaveOnboarding(id);
    return TryShowOnboarding(id, delay, !ignoreSave);
}

bool QuestCameraShowHandler::TryShowRoom(float delay) {
    const bool isFirstTime = !OnBoardingSaveHelper::IsOnboardingSaved(RoomId);
    if (!TryShowOnboarding(isFirstTime ? RoomId : RoomShowedId, delay, isFirstTime)) return false;
    // Reached only when a group was found, so a failed try still counts as the first time.
    OnBoardingSaveHelper::SaveOnboarding(RoomId);
    SubRoom();
    return true;
}

bool QuestCameraShowHandler::TryShowOnboarding(std::string_view id, float delay, bool showArrows) {
    const auto group = std::ranges::find(groups, id, &IdleShowGroup::id);
    if (group == groups.end()) return false;
    // Passes an index and not the id, because the viewed string may be gone when the routine
    // resumes after its wait.
    StartRoutine(StartOnboardingWithDelay(group - groups.begin(), delay, showArrows));
    return true;
}

engine::Routine QuestCameraShowHandler::StartOnboardingWithDelay(size_t group, float delay, bool showArrows) {
    _onTutorial = true;
    co_await engine::Seconds(delay);
    IdleShowGroup& show = groups.at(group);
    // Changes the group itself, so its arrows stay cleared for later shows.
    if (!showArrows) show.playerArrow = show.worldArrow = show.showArrow = nullptr;
    show.StartOnboarding();
    _onTutorial = false;
}

void QuestCameraShowHandler::SubRoom() {
    // Several room shows before the player gets there still add just one listener.
    if (!std::exchange(_roomSubbed, true))
        PlayerBrain::OnRoomTypeChanged.Add(this, &QuestCameraShowHandler::OnRoomTypeChanged);
}

void QuestCameraShowHandler::UnsubRoom() {
    _roomSubbed = false;
    PlayerBrain::OnRoomTypeChanged.Remove(this, &QuestCameraShowHandler::OnRoomTypeChanged);
}

void QuestCameraShowHandler::OnRoomTypeChanged(RoomPartType roomPartType) {
    if (roomPartType != RoomPartType::Room) return;
    UnsubRoom();
    RemoveArrows();
}

}  // namespace game
