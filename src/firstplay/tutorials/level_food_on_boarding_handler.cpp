/*
 * Guides the player through work in the canteen: soup, hotdog, money, then clearing a table.
 * StartProcess runs a step by pointing out its target and listening for the event that ends it;
 * the handler unsubscribes and moves on. Two things cut across that order: the first plate put in
 * a dirty plate storage sets _cleanedOnce, which leaves the cleaning steps idle, and a completed
 * quest ends the tutorial at whatever step it stands. The saved done flag then keeps it from
 * running again.
 */
#include "firstplay/tutorials/level_food_on_boarding_handler.h"

#include "foundation/saving/persist_manager.h"
#include "idle/storages/input_storage.h"
#include "prison/money/currency_spawner.h"
#include "quests/canteen/customer_desk_controller.h"
#include "quests/canteen/customer_seat.h"
#include "quests/canteen/food_producer.h"
#include "quests/core/quest_item.h"
#include "quests/core/quest_type.h"

namespace game {

void LevelFoodOnBoardingHandler::StartBoarding() {
    // The step is saved, but every visit starts afresh.
    index = kTakeSoup;
    StartProcess(index);
}

bool LevelFoodOnBoardingHandler::IsEnabled() { return !PersistManager::Instance()->IsFoodOnBoardingDone(); }

void LevelFoodOnBoardingHandler::OnTutorialStart() {
    // Listens from the start, since the player may clear a table long before the steps ask for it.
    for (const auto& storage : dirtyPlateStorage) storage->onItemAdded.Add(this, &Self::SetCleanedOnceActive);
}

void LevelFoodOnBoardingHandler::StartProcess(int i) {
    if (PersistManager::Instance()->IsFoodOnBoardingDone()) return;
    // Each step comes through here, so the old subscription is dropped first and the handler is
    // held once.
    QuestItem::onQuestCompleted.Remove(this, &Self::OnQuestComplete);
    QuestItem::onQuestCompleted.Add(this, &Self::OnQuestComplete);

    switch (i) {
        case kTakeSoup:
            // Owned and kept, so that leaving or finishing within the second calls it off.
            _firstShow = engine::tween::DelayedCall(this, 1, [this] {
                ShowWithCamera(boardingSoupProducerShowGroup);
                soupProducer->onItemRemoved.Add(this, &Self::OnTakeSoup);
            });
            return;
        case kServeSoup:
            boardingSoupStorageShowGroup.StartOnboarding();
            soupStorage->onItemAdded.Add(this, &Self::OnSoupDropped);
            return;
        case kTakeHotdog:
            boardingHotdogProducerShowGroup.StartOnboarding();
            hotdogProducer->onItemRemoved.Add(this, &Self::OnTakeHotDog);
            return;
        case kServeHotdog:
            boardingHotdogStorageShowGroup.StartOnboarding();
            hotdogStorage->onItemAdded.Add(this, &Self::OnHotdogDropped);
            return;
        case kCollectMoney:
            // Nothing is pointed out until money spawns; OnMoneySpawned then brings the arrow and
            // starts listening for the collection.
            RemoveArrows();
            currencySpawner->OnMoneySpawned.Add(this, &Self::OnMoneySpawned);
            return;
        case kCleanTable:
            RemoveArrows();
            // When a plate was already delivered, the step adds no listener of its own, and the
            // tutorial waits for the quest to be completed.
            if (!_cleanedOnce) CustomerDeskController::OnSeatsFull.Add(this, &Self::ShowDeskToClean);
            return;
        case kCarryPlates:
            if (_cleanedOnce) return;
            // The group's own flight, if any, goes ahead of the camera show under its id.
            boardingPlateCleanerShowGroup.StartOnboarding();
            SetArrowActivity(boardingPlateCleanerShowGroup.id);
            // Whichever storage gets the first plate ends the step; OnPlateDropped unsubscribes
            // from them all.
            for (const auto& storage : dirtyPlateStorage) storage->onItemAdded.Add(this, &Self::OnPlateDropped);
            return;
        default: return;
    }
}

void LevelFoodOnBoardingHandler::OnTakeSoup() {
    soupProducer->onItemRemoved.Remove(this, &Self::OnTakeSoup);
    TriggerNextTutorial();
}

void LevelFoodOnBoardingHandler::OnSoupDropped() {
    soupStorage->onItemAdded.Remove(this, &Self::OnSoupDropped);
    TriggerNextTutorial();
}

void LevelFoodOnBoardingHandler::OnTakeHotDog() {
    hotdogProducer->onItemRemoved.Remove(this, &Self::OnTakeHotDog);
    TriggerNextTutorial();
}

void LevelFoodOnBoardingHandler::OnHotdogDropped() {
    hotdogStorage->onItemAdded.Remove(this, &Self::OnHotdogDropped);
    TriggerNextTutorial();
}

void LevelFoodOnBoardingHandler::OnMoneySpawned() {
    boardingMoneyShowGroup.StartOnboarding();
    SetArrowActivity(boardingMoneyShowGroup.id);
    currencySpawner->OnMoneyCollected.Add(this, &Self::OnMoneyCollected);
    currencySpawner->OnMoneySpawned.Remove(this, &Self::OnMoneySpawned);
}

void LevelFoodOnBoardingHandler::OnMoneyCollected() {
    currencySpawner->OnMoneyCollected.Remove(this, &Self::OnMoneyCollected);
    TriggerNextTutorial();
}

void LevelFoodOnBoardingHandler::ShowDeskToClean() {
    // A plate may have been delivered while the seats were filling, which leaves nothing to teach.
    if (_cleanedOnce) return;
    boardingSeatShowGroup.StartOnboarding();
    SetArrowActivity(boardingSeatShowGroup.id);
    CustomerSeat::onSeatAvailable.Add(this, &Self::OnDeskCleaned);
    CustomerDeskController::OnSeatsFull.Remove(this, &Self::ShowDeskToClean);
}

void LevelFoodOnBoardingHandler::OnDeskCleaned() {
    CustomerSeat::onSeatAvailable.Remove(this, &Self::OnDeskCleaned);
    TriggerNextTutorial();
}

void LevelFoodOnBoardingHandler::OnPlateDropped() {
    for (const auto& storage : dirtyPlateStorage) storage->onItemAdded.Remove(this, &Self::OnPlateDropped);
    RemoveArrows();
    TriggerNextTutorial();
}

void LevelFoodOnBoardingHandler::SetCleanedOnceActive() {
    for (const auto& storage : dirtyPlateStorage) storage->onItemAdded.Remove(this, &Self::SetCleanedOnceActive);
    _cleanedOnce = true;
    // At an earlier step the arrows point to something else and must stay.
    if (index >= kCleanTable) RemoveArrows();
}

void LevelFoodOnBoardingHandler::OnQuestComplete() {
    // The current step is torn down before the way out is shown; in the reverse order RemoveArrows
    // could take the new show's arrow away too.
    OnTutorialFinished();
    RemoveArrows();
    ShowWithCamera(boardingPrisonShowGroup);
    QuestItem::onQuestCompleted.Remove(this, &Self::OnQuestComplete);
}

void LevelFoodOnBoardingHandler::OnTutorialFinished() {
    // The flag set just below makes a second call return here, so the events go out once.
    if (!IsEnabled()) return;
    PersistManager::Instance()->SetIsFoodOnBoardingDone(true);
    // Lets ShowAreasWithArrow point to the mop area; during the steps that arrow would compete
    // with their own.
    _canShowArrow = true;
    UnSub();
    SendEvent();
    TryInvokeEvent();
    OnboardingBaseHandler::OnTutorialFinished();
}

void LevelFoodOnBoardingHandler::ShowAreasWithArrow(QuestType type) {
    if (_canShowArrow && type != QuestType::Food) PointWorldArrowAt(mopAreaPoint);
}

void LevelFoodOnBoardingHandler::UnSub() {
    // A pending first show would otherwise run later and subscribe OnTakeSoup again after it was
    // removed here.
    _firstShow.Kill();
    // Some of these may already be gone when the canteen is unloaded.
    if (soupProducer) soupProducer->onItemRemoved.Remove(this, &Self::OnTakeSoup);
    if (soupStorage) soupStorage->onItemAdded.Remove(this, &Self::OnSoupDropped);
    if (hotdogProducer) hotdogProducer->onItemRemoved.Remove(this, &Self::OnTakeHotDog);
    if (hotdogStorage) hotdogStorage->onItemAdded.Remove(this, &Self::OnHotdogDropped);
    if (currencySpawner) {
        currencySpawner->OnMoneyCollected.Remove(this, &Self::OnMoneyCollected);
        currencySpawner->OnMoneySpawned.Remove(this, &Self::OnMoneySpawned);
    }
    CustomerDeskController::OnSeatsFull.Remove(this, &Self::ShowDeskToClean);
    for (const auto& storage : dirtyPlateStorage) {
        if (storage) storage->onItemAdded.Remove(this, &Self::OnPlateDropped);
    }
    CustomerSeat::onSeatAvailable.Remove(this, &Self::OnDeskCleaned);
    QuestItem::onQuestCompleted.Remove(this, &Self::OnQuestComplete);
}

}  // namespace game
