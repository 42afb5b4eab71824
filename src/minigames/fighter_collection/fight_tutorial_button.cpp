/*
 * Drives the guide button from two game state listeners and the payment's static flag, whose
 * changes lead to one Refresh that works out the whole look again. A click is passed on as
 * OnFightButtonClicked, which the level's reference holder answers by starting the show.
 */
#include "minigames/fighter_collection/fight_tutorial_button.h"

#include "engine/ui/button.h"
#include "foundation/states/game_state_listener.h"
#include "minigames/fighter_collection/fight_collection_manager.h"
#include "minigames/fighter_collection/fight_collection_ui_handler.h"
#include "presentation/effects/effects_container.h"

namespace game {

void FightTutorialButton::OnStart() {
    if (!FightCollectionManager::Data().Enabled()) {
        engine::Destroy(GetObject());
        return;
    }
    _subscribed = true;
    button->onClick.Add(this, &FightTutorialButton::OnClick);
    activityListener->onStateUpdated.Add(this, &FightTutorialButton::OnListenerUpdated);
    earningListener->onStateUpdated.Add(this, &FightTutorialButton::OnListenerUpdated);
    activityListener->UnForceLoadActivity();
    earningListener->UnForceLoadActivity();
    FightCollectionUIHandler::OnEarnShowChanged.Add(this, &FightTutorialButton::Refresh);
    Refresh();
}

void FightTutorialButton::OnDestroy() {
    // The event is static and outlives the button, so a handler left on it could be called after
    // the button is gone.
    if (_subscribed) FightCollectionUIHandler::OnEarnShowChanged.Remove(this, &FightTutorialButton::Refresh);
}

void FightTutorialButton::Refresh() {
    const bool active = activityListener->IsStateActive();
    const bool earning = earningListener->IsStateActive();
    // A payment keeps the button in view even when the activity state has ended, though it cannot
    // be pressed.
    activityEffect->SetActivity(active || earning);
    earnActivityEffect->SetActivity(earning || FightCollectionUIHandler::EarnShowing);
    button->SetInteractable(!earning);
}

void FightTutorialButton::OnClick() {
    if (earningListener->IsStateActive()) return;
    OnFightButtonClicked.Raise();
}

}  // namespace game
