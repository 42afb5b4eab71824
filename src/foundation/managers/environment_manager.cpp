/*
 * Applies one flag to four sets of scenery, two with the flag itself and two with its opposite, so
 * a call with the other value reverses it.
 */
#include "foundation/managers/environment_manager.h"

#include "presentation/effects/fade_item.h"

namespace game {

void EnvironmentManager::FadePlane(bool state) {
    constexpr float kFadeDuration = 0.4f;

    for (const auto& object : activeItems) object->SetActive(state);
    for (const auto& transform : fadeItems) transform->GetObject().SetActive(!state);
    for (const auto& item : fadeItems2) item->SetFade(state, kFadeDuration);
    effectsContainer.SetActivity(!state);
}

}  // namespace game
