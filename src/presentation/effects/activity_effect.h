#pragma once

#include "presentation/effects/effects_container.h"
#include "presentation/ui/toggles.h"

namespace game {

/// Switches objects on and off.
class ActivityEffect : public BaseAnimationEffect {
public:
    // Authored.
    ObjectToggle objectToggle;

    void PlayEffect() override { objectToggle.SetEnabled(true); }
    void ResetEffect() override { objectToggle.SetEnabled(false); }
};

/// The same, for objects that may have been destroyed.
class ActivityEffectNullCheck : public BaseAnimationEffect {
public:
    // Authored.
    ObjectToggle objectToggle;

    void PlayEffect() override { objectToggle.SetEnabledNullCheck(true); }
    void ResetEffect() override { objectToggle.SetEnabledNullCheck(false); }
};

}  // namespace game
