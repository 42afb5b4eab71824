/*
 * Runs the laundry lesson as a state machine over index: StartProcess puts up the show of a step
 * and watches the objects whose event ends it. That event leads to OnStepDone or
 * OnCleanClothReady, which clears the watches and calls TriggerNextTutorial. Filling the washer
 * has a loop of its own inside one step. A completed quest can cut in at any step through
 * OnQuestComplete.
 */
#include "firstplay/tutorials/level_laundry_on_boarding_handler.h"

#include "firstplay/tutorials/watch_all.h"
#include "foundation/saving/persist_manager.h"
#include "idle/buildings/converter.h"
#include "idle/storages/input_storage.h"
#include "idle/storages/output_storage.h"
#include "quests/core/quest_controller.h"
#include "quests/core/quest_item.h"

namespace game {

void LevelLaundryOnBoardingHandler::OnEnable() {
    // Must be set before StartProcess, which returns at once while IsEnabled is false.
    _isMatched = QuestController::Instance()->GetCurrentQuestId() == "laundry";
    // The step is saved, but every visit starts afresh.
    index = kTakeDirty;
    StartProcess(index);
}

bool LevelLaundryOnBoardingHandler::IsEnabled() {
    return !PersistManager::Instance()->IsLaundryOnBoardingDone() && _isMatched;
}

void LevelLaundryOnBoardingHandler::StartProcess(int i) {
    if (!IsEnabled()) return;
    // StartProcess runs again for each step, so removing first keeps a single subscription instead
    // of letting them pile up.
    QuestItem::onQuestCompleted.Remove(this, &Self::OnQuestComplete);
    QuestItem::onQuestCompleted.Add(this, &Self::OnQuestComplete);

    switch (i) {
        case kTakeDirty:
            // The watch starts together with the show, so cloth taken during this first second
            // does not count. The tween is kept so that UnSub can kill it before it fires.
            _firstShow = engine::tween::DelayedCall(this, 1, [this] {
                ShowWithCamera(boardingDirtyShowGroup);
                WatchAll(dirtyStorage, &Storage::onItemRemoved, this, &Self::OnStepDone);
            });
            return;
        // Only a full washer ends this step; the watch on single items inside ShowWasher just
        // moves the arrows.
        case kFillWasher: ShowWasher(); return WatchAll(dirtyConverter, &Converter::onFull, this, &Self::OnStepDone);
        case kAwaitWash:
            RemoveArrows();
            return WatchAll(dirtyConverter, &Converter::onConverted, this, &Self::OnCleanClothReady);
        case kTakeClean:
            ShowWithCamera(boardingDirtyConverterShowGroup);
            return WatchAll(dirtyConverter, &Converter::onItemTaken, this, &Self::OnStepDone);
        case kServeClean:
            boardingCleanStorageShowGroup.StartOnboarding();
            return WatchAll(cleanStorage, &Storage::onItemAdded, this, &Self::OnStepDone);
        case kTakeMoreClean:
            boardingDirtyConverterShowGroup.StartOnboarding();
            return WatchAll(dirtyConverter, &Converter::onItemTaken, this, &Self::OnStepDone);
        // One item in any of the irons is enough here, unlike the washer, which must be full.
        case kFillIroner:
            ShowIroner();
            return WatchAll(cleanConverter, &Converter::onItemAdded, this, &Self::OnStepDone);
        case kAwaitIroning:
            RemoveArrows();
            return WatchAll(cleanConverter, &Converter::onConverted, this, &Self::OnStepDone);
        case kTakeIroned:
            ShowIronerWithCam();
            return WatchAll(cleanConverter, &Converter::onItemTaken, this, &Self::OnStepDone);
        case kServeIroned:
            ShowIronCustomerStorage();
            return WatchAll(smokedStorages, &Storage::onItemAdded, this, &Self::OnStepDone);
        case kAwaitQuest: return RemoveArrows();
    }
}

void LevelLaundryOnBoardingHandler::OnStepDone() {
    // Clearing comes first, since the next step sets up its own watches and this sweep would
    // remove them too.
    StopWatchingRoom();
    TriggerNextTutorial();
}

// Until a washer is full, the arrows go to and fro between it and the pile.

void LevelLaundryOnBoardingHandler::ShowWasher() {
    boardingDirtyConverterShowGroup.StartOnboarding();
    WatchAll(dirtyConverter, &Converter::onItemAdded, this, &Self::OnDropDirtyCloth);
}

void LevelLaundryOnBoardingHandler::ShowPile() {
    boardingDirtyShowGroup.StartOnboarding();
    WatchAll(dirtyStorage, &Storage::onItemRemoved, this, &Self::OnTakeDirtyCloth);
}

void LevelLaundryOnBoardingHandler::OnDropDirtyCloth() {
    UnwatchAll(dirtyConverter, &Converter::onItemAdded, this);
    // The item that fills the washer may raise onFull first. The index is then already past
    // kFillWasher, and the pile must not be shown again.
    if (index == kFillWasher) ShowPile();
}

void LevelLaundryOnBoardingHandler::OnTakeDirtyCloth() {
    UnwatchAll(dirtyStorage, &Storage::onItemRemoved, this);
    ShowWasher();
}

void LevelLaundryOnBoardingHandler::OnCleanClothReady(engine::Vector3 point) {
    StopWatchingRoom();
    ShowCleanCloth(point);
}

void LevelLaundryOnBoardingHandler::ShowCleanCloth(engine::Vector3 point) {
    // Puts the arrow two units above the point, so (3, 0, 5) gives (3, 2, 5). This comes before
    // the step change, so that the next show finds the arrow in place.
    boardingDirtyConverterShowGroup.showArrow->SetPosition(point + engine::Vector3(0, 2, 0));
    TriggerNextTutorial();
}

void LevelLaundryOnBoardingHandler::OnQuestComplete() {
    OnTutorialFinished();
    ShowWithCamera(boardingPrisonShowGroup);
    QuestItem::onQuestCompleted.Remove(this, &Self::OnQuestComplete);
}

void LevelLaundryOnBoardingHandler::OnTutorialFinished() {
    // The done flag set below turns IsEnabled false, so a second call stops here and sends no
    // second event.
    if (!IsEnabled()) return;
    _canShowArrow = true;
    PersistManager::Instance()->SetIsLaundryOnBoardingDone(true);
    UnSub();
    SendEvent();
    OnboardingBaseHandler::OnTutorialFinished();
}

void LevelLaundryOnBoardingHandler::ShowAreasWithArrow(QuestType type) {
    // A handler that starts with the tutorial already recorded as done never sets _canShowArrow,
    // and so points at nothing.
    if (_canShowArrow && (type == QuestType::Food || type == QuestType::Mop)) PointWorldArrowAt(mopAreaPoint);
}

// Clears the watches of every step without asking which one is current, so an event newly watched
// by a step must be added here as well.
void LevelLaundryOnBoardingHandler::StopWatchingRoom() {
    UnwatchAll(dirtyStorage, &Storage::onItemRemoved, this);
    for (const auto* counters : {&cleanStorage, &smokedStorages}) UnwatchAll(*counters, &Storage::onItemAdded, this);
    for (const auto* machines : {&dirtyConverter, &cleanConverter}) {
        for (const auto event : {&Converter::onItemAdded, &Converter::onItemTaken, &Converter::onFull})
            UnwatchAll(*machines, event, this);
        UnwatchAll(*machines, &Converter::onConverted, this);
    }
}

void LevelLaundryOnBoardingHandler::UnSub() {
    _firstShow.Kill();
    StopWatchingRoom();
    QuestItem::onQuestCompleted.Remove(this, &Self::OnQuestComplete);
}

}  // namespace game
