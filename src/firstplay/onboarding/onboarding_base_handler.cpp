/*
 * Runs the life of a level's tutorial: whether it is on, which step it has reached, and what is
 * reported at its end. Init either adds the listeners and starts the tutorial or raises the
 * invoker at once. It calls neither LoadData nor StartProcess, so a tutorial with saved steps does
 * both itself.
 */
#include "firstplay/onboarding/onboarding_base_handler.h"

#include "engine/storage/save_store.h"
#include "firstplay/onboarding/onboarding.h"
#include "firstplay/onboarding/onboarding_arrows.h"
#include "firstplay/onboarding/onboarding_cam_controller.h"
#include "foundation/analytics/analytics_manager.h"
#include "foundation/analytics/event_id.h"
#include "foundation/saving/persist_manager.h"
#include "foundation/states/game_state_invoker.h"

namespace game {
namespace {

// Unlike the other saves, it lies outside the game's folder.
constexpr char kSaveFile[] = "OnboardingData";

void SendCompletion(std::string_view id) {
    AnalyticsManager::Instance()->SendEvent(EventId::Block(), id, EventId::Tutorial, EventId::Free, EventId::Complete,
                                            true);
}

}  // namespace

void OnboardingBaseHandler::Init() {
    if (IsEnabled()) {
        // Added first, so that events raised while the tutorial starts are heard.
        AddListeners();
        OnTutorialStart();
    } else {
        TryInvokeEvent();
        OnDisabled();
    }
}

void OnboardingBaseHandler::TriggerNextTutorial() {
    // From step 2 the index becomes 3, 3 is saved, and StartProcess gets 3. A game closed during
    // that step can therefore load it again.
    IncreaseIndex();
    StartProcess(index);
}

void OnboardingBaseHandler::TriggerNextTutorialWithoutArrows() {
    RemoveArrows();
    TriggerNextTutorial();
}

void OnboardingBaseHandler::IncreaseIndex() {
    ++index;
    SaveData();
}

void OnboardingBaseHandler::SaveData() const {
    if (!DataKey().empty()) engine::SaveStore::Save(DataKey(), index, kSaveFile);
}

void OnboardingBaseHandler::LoadData() {
    // The present index is the fallback, so it stays unchanged when nothing has been saved.
    if (!DataKey().empty()) index = engine::SaveStore::LoadOrDefault(DataKey(), kSaveFile, index);
}

void OnboardingBaseHandler::TryInvokeEvent() const {
    if (invoker) invoker->SetActiveState(true);
}

void OnboardingBaseHandler::SendEvent() {
    SendCompleteEvent();
    SendAllCompleteEvent();
}

void OnboardingBaseHandler::SendCompleteEvent() const {
    if (!eventId.empty()) SendCompletion(eventId);
}

void OnboardingBaseHandler::SendAllCompleteEvent() {
    if (PersistManager::Instance()->IsAllOnBoardingsDone()) SendCompletion(EventId::TutorialAll);
}

void OnboardingBaseHandler::SetArrowActivity(std::string_view id) {
    if (CanShowArrows()) Onboarding::Instance()->items->camController->StartOnboarding(id);
}

void OnboardingBaseHandler::RemoveArrows() { Onboarding::Instance()->HideArrows(); }

void OnboardingBaseHandler::ShowWithCamera(const IdleShowGroup& group) {
    // In the base version CanShowArrows can hold back this camera show, but the group below is
    // started either way.
    SetArrowActivity(group.id);
    group.StartOnboarding();
}

void OnboardingBaseHandler::PointWorldArrowAt(engine::Ref<engine::Transform> target) {
    Onboarding::Instance()->items->worldArrow->ShowTarget(target);
}

}  // namespace game
