/*
 * Links the training yard's events to the player through two components. PlayerQuestItemListener
 * hears station, tap and stamina changes, moves hand props and camera, and raises static events;
 * PlayerQuestItemActionRunner hears those and calls the character animator. In the other
 * direction, work events from the animation go to the progress handler, whose completion event
 * comes back to the listener and asks for the current work to be completed. Both components are
 * subscribed only while enabled.
 */
#include "minigames/daily_training/player_quest_item_listener.h"

#include "engine/engine.h"
#include "foundation/states/game_state_invoker.h"
#include "foundation/transform_ids/transform_id_pair_handler.h"
#include "idle/characters/character_animator.h"
#include "minigames/daily_training/daily_quest_camera.h"
#include "minigames/daily_training/daily_quest_controller.h"
#include "minigames/daily_training/daily_quest_item.h"
#include "minigames/daily_training/daily_quest_item_action_listener.h"
#include "minigames/daily_training/daily_quest_item_container.h"
#include "minigames/daily_training/daily_quest_stamina_controller.h"
#include "minigames/daily_training/player_daily_quest_progress_handler.h"
#include "minigames/daily_training/quest_tap_button.h"
#include "presentation/animation/animation_event_controller.h"
#include "presentation/ui/object_toggle_id_container.h"
#include "prison/player/player_brain.h"

namespace game {

void PlayerQuestItemListener::OnEnable() {
    DailyQuestItem::OnStateChanged.Add(this, &PlayerQuestItemListener::OnStateChanged);
    QuestTapButton::OnTapButtonStateChanged.Add(this, &PlayerQuestItemListener::OnWorkInputChanged);
    DailyQuestStaminaController::OnAutoRecoverStateChanged.Add(this, &PlayerQuestItemListener::OnWorkInputChanged);
    PlayerDailyQuestProgressHandler::OnProgressCompleted.Add(this, &PlayerQuestItemListener::OnProgressCompleted);
    if (animationEventController) {
        animationEventController->onWorkActionComplete.Add(this, &PlayerQuestItemListener::OnWorkActionComplete);
        animationEventController->onFakeWorkActionComplete.Add(this,
                                                               &PlayerQuestItemListener::OnFakeWorkActionComplete);
    }
}

void PlayerQuestItemListener::OnDisable() {
    DailyQuestItem::OnStateChanged.Remove(this, &PlayerQuestItemListener::OnStateChanged);
    QuestTapButton::OnTapButtonStateChanged.Remove(this, &PlayerQuestItemListener::OnWorkInputChanged);
    DailyQuestStaminaController::OnAutoRecoverStateChanged.Remove(this, &PlayerQuestItemListener::OnWorkInputChanged);
    PlayerDailyQuestProgressHandler::OnProgressCompleted.Remove(this, &PlayerQuestItemListener::OnProgressCompleted);
    if (animationEventController) {
        animationEventController->onWorkActionComplete.Remove(this, &PlayerQuestItemListener::OnWorkActionComplete);
        animationEventController->onFakeWorkActionComplete.Remove(this,
                                                                  &PlayerQuestItemListener::OnFakeWorkActionComplete);
    }
}

void PlayerQuestItemListener::OnStateChanged(engine::Ref<DailyQuestItem> item, bool state) {
    // Raised both when a station's use starts and when it ends. The callback given to StartTrack
    // lowers it again through ClearDollyCam.
    if (workDollyCamInvoker) workDollyCamInvoker->SetActiveState(true);
    if (dailyQuestCamera) dailyQuestCamera->SetCamera(state);
    // The camera move can outlast this component, so the callback holds a reference and tests it
    // before use.
    const auto clearDollyCam = [self = engine::Ref<PlayerQuestItemListener>(this)] {
        if (self) self->ClearDollyCam();
    };

    if (state) {
        _currentItem = item;
        // The station's props pass to the player's holder here, and the other branch passes them
        // back.
        if (item->Handler() && idPairHandler) item->Handler()->TransferItems(*idPairHandler);
        if (dailyQuestCamera) dailyQuestCamera->StartTrack(true, clearDollyCam);
        OnWorkSpeedSet.Raise(item->WorkData().animationSpeed);
        if (item->Clip()) OnSetBehaviour.Raise(*item->Clip(), AnimationLayer);
    } else {
        // The props return to the station remembered at the start, so this must run before
        // _currentItem is cleared.
        if (_currentItem && _currentItem->Handler() && idPairHandler)
            idPairHandler->TransferItems(*_currentItem->Handler());
        _currentItem = nullptr;
        if (dailyQuestCamera) dailyQuestCamera->StartTrack(false, clearDollyCam);
        OnLayerReset.Raise();
    }
    // Takes the event's item, because _currentItem is already null when use has ended.
    if (objectToggleIdContainer) objectToggleIdContainer->SetToggle(item->ID(), state);
    // A finished station ends its use while the tap may still be held: without this he would go on with its exercise
    // wherever he stands.
    if (!state) OnWorkInputChanged();
}

void PlayerQuestItemListener::ClearDollyCam() {
    if (workDollyCamInvoker) workDollyCamInvoker->SetActiveState(false);
}

// Serves tap changes, stamina changes and the end of a station's use alike. The events carry no
// state, so everything is read afresh here and it does not matter which of them called.
void PlayerQuestItemListener::OnWorkInputChanged() {
    const bool working = DailyQuestController::IsWorking();
    const engine::Ref<DailyQuestItemContainer> selected = DailyQuestItemActionListener::SelectedContainer();
    // Being selected is not enough: the station must also be in use before its work index counts.
    const bool onStation = selected && selected->Item() && selected->Item()->IsInUse();
    // Working at a station whose WorkIndex is 3 raises (true, 3). Working with no station in use
    // raises (true, 0), and not working raises (false, 0) even on a station.
    const int index = working && onStation ? selected->Item()->WorkIndex() : 0;
    OnWorkStateChanged.Raise(working, index);
}

void PlayerQuestItemListener::OnWorkActionComplete() {
    if (progressHandler) progressHandler->AddProgress();
}

void PlayerQuestItemListener::OnFakeWorkActionComplete() {
    if (progressHandler) progressHandler->FakeProgress();
}

// Reached from the clip's work event through AddProgress, which raises the completion event. The
// attempt to complete the station therefore comes before AddProgress pays the capsules.
void PlayerQuestItemListener::OnProgressCompleted() { DailyQuestItemActionListener::TryCompleteCurrentWork(); }

void PlayerQuestItemActionRunner::OnEnable() {
    PlayerQuestItemListener::OnWorkStateChanged.Add(this, &PlayerQuestItemActionRunner::OnWorkStateChanged);
    PlayerQuestItemListener::OnSetBehaviour.Add(this, &PlayerQuestItemActionRunner::OnSetBehaviour);
    PlayerQuestItemListener::OnLayerReset.Add(this, &PlayerQuestItemActionRunner::OnLayerReset);
    PlayerQuestItemListener::OnWorkSpeedSet.Add(this, &PlayerQuestItemActionRunner::OnWorkSpeedSet);
}

void PlayerQuestItemActionRunner::OnDisable() {
    PlayerQuestItemListener::OnWorkStateChanged.Remove(this, &PlayerQuestItemActionRunner::OnWorkStateChanged);
    PlayerQuestItemListener::OnSetBehaviour.Remove(this, &PlayerQuestItemActionRunner::OnSetBehaviour);
    PlayerQuestItemListener::OnLayerReset.Remove(this, &PlayerQuestItemActionRunner::OnLayerReset);
    PlayerQuestItemListener::OnWorkSpeedSet.Remove(this, &PlayerQuestItemActionRunner::OnWorkSpeedSet);
}

// The runner's handlers use `brain` and its animator without a test, so both must be set before
// the listener raises its first event.
void PlayerQuestItemActionRunner::OnWorkStateChanged(bool working, int index) {
    // The index goes in before the working flag, so that the right work animation is already
    // chosen when working turns on.
    brain->characterAnimator->SetWorkIndex(index);
    brain->characterAnimator->SetWorking(working);
}

void PlayerQuestItemActionRunner::OnSetBehaviour(const engine::AnimationClip& clip, std::string_view layer) {
    brain->characterAnimator->SetBehavioursAnimation(clip, layer, AccessoryType::None);
}

void PlayerQuestItemActionRunner::OnLayerReset() { brain->characterAnimator->ResetAnimationLayers(); }

void PlayerQuestItemActionRunner::OnWorkSpeedSet(float speed) { brain->characterAnimator->SetWorkSpeed(speed); }

}  // namespace game
