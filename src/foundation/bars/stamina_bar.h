#pragma once

#include "engine/world/scene_object.h"
#include "foundation/bars/fill_bar_controller.h"

namespace game {

/// A bar that can be put away.
class StaminaBar : public FillBarController {
public:
    // Authored.
    engine::Ref<engine::SceneObject> activityObject;

    void SetActivity(bool state) { activityObject->SetActive(state); }
};

class PlayerStaminaBar : public StaminaBar {};

}  // namespace game
