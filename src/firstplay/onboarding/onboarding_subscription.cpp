/*
 * Drives the main chain of tutorials from step to step. The step's number is kept in the persist
 * manager's record, and CheckOnboardingSubscription turns it into a show and, for most steps, a
 * listener for the event that ends the step. The listeners lead to NextOnboarding, which raises
 * the number and comes back to CheckOnboardingSubscription. Since Init reads the number from the
 * record, a chain that was broken off goes on with the step it had reached.
 */
#include "firstplay/onboarding/onboarding_subscription.h"

#include <algorithm>
#include <string_view>

#include "engine/world/scene_object.h"
#include "firstplay/onboarding/onboarding.h"
#include "firstplay/onboarding/onboarding_cam_controller.h"
#include "foundation/saving/persist_manager.h"
#include "idle/buildings/producer.h"
#include "idle/buildings/tile_machine.h"
#include "idle/economy/idle_events.h"
#include "idle/economy/idle_inventory.h"
#include "idle/economy/resource_item.h"
#include "idle/stacks/idle_stack.h"
#include "idle/storages/input_storage.h"
#include "idle/storages/output_storage.h"
#include "presentation/scene/followers.h"

namespace game {
namespace {

using Self = OnboardingSubscription;

constexpr float kBuildingShowDuration = 1;

PersistManager& Record() { return *PersistManager::Instance(); }

}  // namespace

OnboardingSubscription::~OnboardingSubscription() {
    RemoveListeners();
    if (_onboarding) _onboarding->onboardingFinished.Remove(this, &Self::OnOnboardingFinished);
}

void OnboardingSubscription::Init(Onboarding& onboarding) {
    _onboarding = onboarding;
    if (onboarding.subscriptionDisabled) return;
    _mainOnboardingCount = static_cast<int>(mainOnboardings.size());
    onboarding.onboardingFinished.Add(this, &Self::OnOnboardingFinished);
    // Comes before the check, which may start the extended group at once.
    InitCustomData();
    CheckOnboardingSubscription();
}

void OnboardingSubscription::InitCustomData() {
    const auto last = std::ranges::find(mainOnboardings, std::string_view(kTakeItemFromTileOutput), &IdleShowGroup::id);
    if (last == mainOnboardings.end()) return;
    for (const engine::Ref<Building>& building : availableBuildings) {
        IdleShowData show{.target = building->GetTransform(), .duration = kBuildingShowDuration};
        // Each building is opened when its own target is shown. It may be gone by then, hence the
        // test.
        show.onTargetShowed->Add([building] {
            if (building) building->MakeAvailable();
        });
        // The group is extended in place, so a second call would add every building again.
        last->showData.push_back(std::move(show));
    }
}

void OnboardingSubscription::CheckOnboardingSubscription() {
    if (Record().IsOnboardingDone()) return SetOnboardingCompleteObjects(false);
    const int index = Record().OnboardingIndex();
    // A number outside the list starts nothing and leaves the objects as they are: with 7 groups,
    // 0 to 6 are valid.
    if (index < 0 || index >= _mainOnboardingCount) return;
    SetOnboardingCompleteObjects(true);

    // Steps are told apart by id and not by number, so the groups may be reordered. A group with
    // an id not listed below still plays, but no listener is added to end it.
    const IdleShowGroup& step = mainOnboardings[index];
    const std::string_view id = step.id;
    if (id == kProducerShow) {
        _itemCount = 2;
        playerStacker->onItemAdd.Add(this, &Self::OnProducerItemAdded);
    } else if (id == kMoneyShowAndProducer1) {
        IdleEvents::onCurrencyChanged.Add(this, &Self::OnCurrencyChanged);
    } else if (id == kProducer1) {
        producer->onUnlocked.Add(this, &Self::OnProducerUnlocked);
    } else if (id == kProducerItemTake) {
        tileMachine->onUnlocked.Add(this, &Self::OnTileMachineUnlocked);
    } else if (id == kTileMachineUnlocked) {
        tileMachine->inputStorage->onAddItem.Add(this, &Self::OnInputItemAdded);
        if (follower) follower->SetTarget(tileMachine->inputStorage->GetTransform());
    } else if (id == kTileMachineItemTake) {
        tileMachine->inputStorage->onTakeItem.Add(this, &Self::OnInputItemTaken);
    } else if (id == kTakeItemFromTileOutput) {
        // No listener is added here, so the chain does not move on from this step. The main
        // onboarding is finished as the show begins, not when it ends.
        _onboarding->FinishMainOnboarding();
    }
    _onboarding->StartIdleOnboarding(step);
}

void OnboardingSubscription::IncreaseIndex() { Record().SetOnboardingIndex(Record().OnboardingIndex() + 1); }

void OnboardingSubscription::NextOnboarding() {
    IncreaseIndex();
    CheckOnboardingSubscription();
}

// True means that the onboarding is still to be done, so the two lists always get opposite states.
void OnboardingSubscription::SetOnboardingCompleteObjects(bool state) {
    for (const auto& object : onboardingCompletedObjects) {
        if (object) object->SetActive(!state);
    }
    for (const auto& object : onboardingNotCompletedObjects) {
        if (object) object->SetActive(state);
    }
}

void OnboardingSubscription::CustomFinish() {
    // Opens at once the buildings that the last step's show opens one by one.
    for (const engine::Ref<Building>& building : availableBuildings) building->MakeAvailable();
}

void OnboardingSubscription::FinishOnboardingEditor() {
    SetOnboardingCompleteObjects(false);
    CustomFinish();
}

// Counts as it checks, so it must be called once for each item. From 2, the first item gives 1 and
// true, and the second gives 0 and false. A count of 0 or less gives false at once.
bool OnboardingSubscription::ItemCountNotMatched() { return --_itemCount > 0; }

void OnboardingSubscription::RemoveListeners() {
    if (playerStacker) playerStacker->onItemAdd.RemoveAll(this);
    // This event is not owned by an object of the scene, so a listener left on it could be called
    // after this object is gone.
    IdleEvents::onCurrencyChanged.RemoveAll(this);
    if (producer) producer->onUnlocked.RemoveAll(this);
    if (!tileMachine) return;
    tileMachine->onUnlocked.RemoveAll(this);
    tileMachine->onItemCrafted.RemoveAll(this);
    if (tileMachine->inputStorage) {
        tileMachine->inputStorage->onAddItem.RemoveAll(this);
        tileMachine->inputStorage->onTakeItem.RemoveAll(this);
    }
    if (tileMachine->outputStorage) tileMachine->outputStorage->onAddItem.RemoveAll(this);
}

// The steps' ends.

void OnboardingSubscription::OnProducerItemAdded() {
    if (ItemCountNotMatched()) return;
    // Removed before the next step starts, or one more item would raise the index again and skip a
    // step.
    playerStacker->onItemAdd.Remove(this, &Self::OnProducerItemAdded);
    NextOnboarding();
}

// The total is compared with what is left to pay only at a change, not when the step begins.
void OnboardingSubscription::OnCurrencyChanged() {
    if (IdleInventory::IsMoneyEnough(*producer)) return;
    IdleEvents::onCurrencyChanged.Remove(this, &Self::OnCurrencyChanged);
    NextOnboarding();
}

// The building unlocks only once, so its listener may stay.
void OnboardingSubscription::OnProducerUnlocked() { NextOnboarding(); }
void OnboardingSubscription::OnTileMachineUnlocked() { NextOnboarding(); }

void OnboardingSubscription::OnInputItemAdded(ResourceItem&) {
    tileMachine->inputStorage->onAddItem.Remove(this, &Self::OnInputItemAdded);
    NextOnboarding();
}

// The machine's item is followed from the input, through the machine, to the output and into the player's hands.
void OnboardingSubscription::OnInputItemTaken(ResourceItem& item) {
    if (follower) follower->SetTarget(item.GetTransform());
    tileMachine->inputStorage->onTakeItem.Remove(this, &Self::OnInputItemTaken);
    // The index stays the same through the whole journey of the item and is raised only in
    // OnCraftedItemCollected. A game closed halfway therefore begins this step again from the
    // input.
    tileMachine->onItemCrafted.Add(this, &Self::OnItemCrafted);
}

void OnboardingSubscription::OnItemCrafted(ResourceItem& item) {
    tileMachine->onItemCrafted.Remove(this, &Self::OnItemCrafted);
    if (follower) follower->SetTarget(item.GetTransform());
    tileMachine->outputStorage->onAddItem.Add(this, &Self::OnOutputItemAdded);
}

void OnboardingSubscription::OnOutputItemAdded(ResourceItem& item) {
    tileMachine->outputStorage->onAddItem.Remove(this, &Self::OnOutputItemAdded);
    playerStacker->onItemAdd.Add(this, &Self::OnCraftedItemCollected);
    _onboarding->SetArrows(item.GetTransform(), true, true, 1);
    // Moves on a show that waits for this event, to its next target or to its end. The call is
    // ignored if a show with another id is playing.
    _onboarding->items->camController->ResumeOnBoardingShowing(kTileMachineItemTake);
}

void OnboardingSubscription::OnCraftedItemCollected() {
    // Once the producer step has used up its two items the count is 0, so the first crafted item
    // takes it to -1 and ends the step.
    if (ItemCountNotMatched()) return;
    playerStacker->onItemAdd.Remove(this, &Self::OnCraftedItemCollected);
    NextOnboarding();
}

}  // namespace game
