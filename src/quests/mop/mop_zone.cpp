/*
 * Opens and closes the place where the mop machine is picked up. SetActiveState(true) makes it
 * available; the zone's ready event then takes the machine, and OnFloorCleaned returns it. Taking
 * and returning both go through SetMopTaken, which keeps the model, the event and the game state
 * in step.
 */
#include "quests/mop/mop_zone.h"

#include "engine/engine.h"
#include "engine/physics/collider.h"
#include "engine/ui/image.h"
#include "firstplay/onboarding/onboarding.h"
#include "foundation/states/game_state_invoker.h"

namespace game {

void MopZone::SetActiveState(bool state) {
    if (state) {
        // The trigger went off around the player, so the last visit never ended.
        Reset();
        onAvailable.Raise();
    }
    trigger->SetEnabled(state);
    zoneUI.availableImage->GetObject().SetActive(state);
}

void MopZone::GetMopFromZone() {
    SetMopTaken(true);
    ShowHideUI(false);
    if (Onboarding::HasInstance()) Onboarding::Instance()->HideArrows();
}

void MopZone::OnFloorCleaned() { SetMopTaken(false); }

void MopZone::ShowHideUI(bool isActive) { Swell(*backGround, isActive); }

void MopZone::OnEnable() {
    WaitZone::OnEnable();
    onZoneReady.Add(this, &MopZone::GetMopFromZone);
    onZoneEnter.Add(this, &MopZone::OnPlayerEnter);
    onZoneExit.Add(this, &MopZone::OnPlayerExit);
}

void MopZone::OnDisable() {
    WaitZone::OnDisable();
    onZoneReady.RemoveAll(this);
    onZoneEnter.RemoveAll(this);
    onZoneExit.RemoveAll(this);
}

void MopZone::SetMopTaken(bool isTaken) {
    // The zone closes on return as well: the machine stands there again, but cannot be taken until
    // SetActiveState(true).
    SetActiveState(false);
    model->SetActive(!isTaken);
    OnMopStateChanged.Raise(isTaken);
    mopStateInvoker->SetActiveState(isTaken);
}

}  // namespace game
