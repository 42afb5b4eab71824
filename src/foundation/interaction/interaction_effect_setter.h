#pragma once

#include "foundation/interaction/interactable_item_handler.h"
#include "presentation/effects/effects_container.h"

namespace game {

/// Plays its effects while a usable item is in reach.
class InteractionEffectSetter : public InteractableItemHandler<InteractionItem> {
public:
    // Authored.
    engine::Ref<EffectsContainer> effectsContainer;

private:
    void ChangeAction(bool state, bool /*animated*/) override { effectsContainer->SetActivity(state); }
    void OnItemRemoved(InteractionItem&) override {}
};

}  // namespace game
