/*
 * Passes one state on to a list of effects, and remembers the last one played so that
 * SetActivityOnce can skip repeats.
 */
#include "presentation/effects/effects_container.h"

#include "engine/world/scene_object.h"

namespace game {

void EffectsContainer::SetActivity(bool state) {
    _lastActivity = state;
    for (const auto& effect : effects) {
        if (effect) effect->SetActivity(state);
    }
}

void EffectsContainer::SetActivityOnce(bool state) {
    // Compares with the last SetActivity only; SetAnimated and SetObjectActivity leave
    // _lastActivity untouched.
    if (state != _lastActivity) SetActivity(state);
}

void EffectsContainer::SetAnimated(bool state) {
    for (const auto& effect : effects) effect->SetAnimated(state);
}

void EffectsContainer::SetObjectActivity(bool state) {
    for (const auto& effect : effects) effect->GetObject().SetActive(state);
}

void EffectsContainer::FindAnimationHelpers(const engine::Transform& root) {
    // Replaces the list, dropping effects that were assigned before.
    effects = root.GetComponentsInChildren<BaseAnimationEffect>();
}

}  // namespace game
