#pragma once

#include "engine/math/color.h"
#include "engine/render/active_list.h"
#include "engine/world/component.h"

namespace engine {

/// Colours the whole scene, but not the interface, by as much as its weight says. Several add up.
class ScreenTint : public Component {
public:
    // Authored.
    float weight = 0.0f;    ///< From 0 (no effect) to 1.
    Color filter = kWhite;  ///< Multiplies every colour.
    float saturation = 1.0f;
    Color vignette = kClear;  ///< Painted over the screen's edges, with this alpha in the corners.

private:
    void OnEnable() override { _listing.Set(this, true); }
    void OnDisable() override { _listing.Set(this, false); }

    ActiveList<ScreenTint> _listing;
};

}  // namespace engine
