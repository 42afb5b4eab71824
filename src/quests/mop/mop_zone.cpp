#include "quests/mop/mop_zone.h"

#include "engine/engine.h"
#include "engine/physics/collider.h"
#include "engine/ui/image.h"
#include "firstplay/onboarding/onboarding.h"
#include "foundation/states/game_state_invoker.h"

namespace game {
namespace {

constexpr float kSwollenScale = 1.1f;
constexpr float kSwellDuration = 0.25f;

}  // namespace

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

void MopZone::ShowHideUI(bool isActive) {
    zoneUI.ChangeProgressBar(0, kDrainDuration);
    const engine::Ref<engine::SceneObject> bar = zoneUI.fillBarImage->GetObject();
    if (isActive) bar->SetActive(true);

    engine::tween::KillOf(*backGround);
    const engine::Tween swell = engine::tween::Scale(*backGround, isActive ? kSwollenScale : 1, kSwellDuration)
                                    .Ease(isActive ? engine::Ease::OutBack : engine::Ease::InBack);
    if (!isActive) swell.OnComplete(this, [bar] { bar->SetActive(false); });
}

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
    SetActiveState(false);
    model->SetActive(!isTaken);
    OnMopStateChanged.Raise(isTaken);
    mopStateInvoker->SetActiveState(isTaken);
}

}  // namespace game
