#include "presentation/buttons/feature_buttons.h"

#include "digging/level/prison_level_controller.h"
#include "engine/world/scene_object.h"

namespace game {

void GangButton::OnEnable() { PrisonLevelController::OnRoomClaimed.Add(this, &GangButton::OnRoomClaimed); }
void GangButton::OnDisable() { PrisonLevelController::OnRoomClaimed.Remove(this, &GangButton::OnRoomClaimed); }
void GangButton::OnRoomClaimed() { notificationObject->SetActive(true); }

void GangButton::OnClick() {
    notificationObject->SetActive(false);
    OnGangButtonClick.Raise();
}

}  // namespace game
