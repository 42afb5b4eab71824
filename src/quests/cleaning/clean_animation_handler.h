#pragma once

#include "engine/world/component.h"
#include "presentation/effects/effects_container.h"

namespace game {

class CharacterAnimator;
class TableCleaner;

/// Shows a character cleaning while its cleaner is at work.
class CleanAnimationHandler : public engine::Component {
public:
    // Authored.
    engine::Ref<CharacterAnimator> characterAnimator;
    engine::Ref<TableCleaner> cleaner;
    EffectsContainer effectsContainer;

    void OnStateChange(bool state);

private:
    void OnStart() override;
};

}  // namespace game
