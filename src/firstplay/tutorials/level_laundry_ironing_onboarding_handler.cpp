/*
 * Follows the cloth through the converters as a chain of listeners, where each handler drops the
 * last one and sets up the next. The shows and counters belong to the washing handler, so
 * laundryOnBoarding must be set. The chain runs from a finished conversion through two takings to
 * an item on a counter, which records the tutorial as done.
 */
#include "firstplay/tutorials/level_laundry_ironing_onboarding_handler.h"

#include "firstplay/tutorials/level_laundry_on_boarding_handler.h"
#include "firstplay/tutorials/watch_all.h"
#include "foundation/saving/persist_manager.h"
#include "idle/buildings/converter.h"
#include "idle/storages/input_storage.h"
#include "quests/core/quest_controller.h"

namespace game {
namespace {

/// Names both the quest and its camera show.
constexpr char kIroningId[] = "laundry_iron";

}  // namespace

void LevelLaundryIroningOnboardingHandler::OnEnable() {
    // Read once per enable, so a quest that changes later does not alter the match.
    _isMatched = QuestController::Instance()->GetCurrentQuestId() == kIroningId;
}

bool LevelLaundryIroningOnboardingHandler::IsEnabled() {
    return !PersistManager::Instance()->IsLaundryIroningOnBoardingDone() && _isMatched;
}

void LevelLaundryIroningOnboardingHandler::AddListeners() { Converter::OnConverted.Add(this, &Self::OnConverted); }

void LevelLaundryIroningOnboardingHandler::RemoveListeners() {
    Converter::OnConverted.RemoveAll(this);
    Converter::OnItemTaken.RemoveAll(this);
}

void LevelLaundryIroningOnboardingHandler::OnConverted(engine::Vector3 position) {
    RemoveListeners();
    laundryOnBoarding->ShowCleanCloth(position);
    Converter::OnItemTaken.Add(this, &Self::ShowIroner);
}

void LevelLaundryIroningOnboardingHandler::ShowIroner() {
    // ShowIroner and ShowCustomer hang on the same event, so the clearing must come before the new
    // listener is added, or it would remove that one too.
    RemoveListeners();
    laundryOnBoarding->ShowIronerWithCam();
    laundryOnBoarding->ShowIroner();
    Converter::OnItemTaken.Add(this, &Self::ShowCustomer);
}

void LevelLaundryIroningOnboardingHandler::ShowCustomer(Converter& converter) {
    // A taking from another kind of converter leaves the listener in place and the step waiting.
    if (!dynamic_cast<WorkerConverter*>(&converter)) return;
    RemoveListeners();
    laundryOnBoarding->ShowIronCustomerStorage();
    SetArrowActivity(kIroningId);
    WatchAll(laundryOnBoarding->smokedStorages, &Storage::onItemAdded, this, &Self::OnItemAdded);
}

void LevelLaundryIroningOnboardingHandler::OnItemAdded() {
    UnwatchAll(laundryOnBoarding->smokedStorages, &Storage::onItemAdded, this);
    OnTutorialFinished();
}

void LevelLaundryIroningOnboardingHandler::OnTutorialFinished() {
    PersistManager::Instance()->SetIsLaundryIroningOnBoardingDone(true);
    OnboardingBaseHandler::OnTutorialFinished();
    RemoveArrows();
}

}  // namespace game
