/*
 * Plays two sequences on the screen: the alert with its flying marker when the collection becomes
 * ready, and the payment of a granted reward. Init subscribes to the events that start them as
 * routines, and each switches a game state on at its start and off at its end. The payment also
 * publishes EarnShowing, which the guide button reads on OnEarnShowChanged.
 */
#include "minigames/fighter_collection/fight_collection_ui_handler.h"

#include "engine/tween/tween.h"
#include "foundation/levels/level_references.h"
#include "foundation/states/game_state_invoker.h"
#include "minigames/fighter_collection/fight_collection_handler.h"
#include "minigames/fighter_collection/fight_collection_manager.h"
#include "presentation/ui/toggleable_panel.h"
#include "prison/player/player_brain.h"

namespace game {

void FightCollectionUIHandler::Init() {
    _subscribed = true;
    FightCollectionManager::OnRewardGranted.Add(this, &FightCollectionUIHandler::OnRewardGranted);
    FightCollectionHandler::OnReadyStateUpdated.Add(this, &FightCollectionUIHandler::OnReadyStateUpdated);
}

void FightCollectionUIHandler::OnDestroy() {
    if (_subscribed) {
        FightCollectionManager::OnRewardGranted.Remove(this, &FightCollectionUIHandler::OnRewardGranted);
        FightCollectionHandler::OnReadyStateUpdated.Remove(this, &FightCollectionUIHandler::OnReadyStateUpdated);
    }
    // The flag is static and outlives this object, so it is cleared here for the next one.
    EarnShowing = false;
}

void FightCollectionUIHandler::CloseSystem() {
    alertInvoker->SetActiveState(false, 0);
    earnRewardInvoker->SetActiveState(false, 0);
}

void FightCollectionUIHandler::OnReadyStateUpdated() {
    if (FightCollectionHandler::IsReady) PlayAlertEffect();
}

void FightCollectionUIHandler::PlayAlertEffect() { StartRoutine(AlertRoutine()); }

engine::Routine FightCollectionUIHandler::AlertRoutine() {
    alertInvoker->SetActiveState(true, 0);
    target->SetPosition(from->Position());
    target->GetObject().SetActive(true);
    panel->Show();
    readyEffects.SetActivity(true);
    co_await engine::Seconds(effectsDelay);
    // Placed again now that the panel has been laid out, so that the marker leaves from its place on it.
    target->SetPosition(from->Position());

    engine::tween::Move(*target, to->Position(), moveDuration).Ease(engine::Ease::Linear).OnComplete(this, [this] {
        OnMarkerLanded();
    });
}

void FightCollectionUIHandler::OnMarkerLanded() {
    completeEffects.SetActivity(true);
    // Comes before the place and scale are reset, so that a tween finished here cannot overwrite
    // them.
    engine::tween::CompleteOf(*target);
    target->GetObject().SetActive(false);
    target->SetPosition(from->Position());
    target->SetLocalScale(engine::Vector3(1));
    alertInvoker->SetActiveState(false, 0);
    panel->Hide();
}

void FightCollectionUIHandler::OnRewardGranted(int money) {
    // A reward that comes while one is being paid is dropped.
    if (_isEarning) return;
    StartRoutine(PaymentRoutine(money));
}

engine::Routine FightCollectionUIHandler::PaymentRoutine(int money) {
    _isEarning = true;
    earnRewardInvoker->SetActiveState(true, 0);
    co_await engine::Seconds(earnDelay);

    // Without a player brain no money is paid and OnRewardPaid stays silent, but the sequence runs
    // on so that the earning state still ends.
    if (const auto& references = LevelReferences::Instance(); references && references->playerBrain) {
        references->playerBrain->EarnMoney(money);
        OnRewardPaid.Raise();
    }
    co_await engine::Seconds(earnShowDuration);

    _isEarning = false;
    // Raised before the earning state goes off, so that the guide button's payment effect, which
    // shows for either, has no gap. With the default times the money comes at 0.75 s, this at 2.75
    // s and the end at 3.75 s.
    SetEarnShowing(true);
    earnRewardInvoker->SetActiveState(false, 0);
    co_await engine::Seconds(1);
    SetEarnShowing(false);
}

void FightCollectionUIHandler::SetEarnShowing(bool state) {
    EarnShowing = state;
    OnEarnShowChanged.Raise();
}

}  // namespace game
