#pragma once

#include "engine/math/color.h"
#include "engine/render/active_list.h"
#include "engine/world/component.h"

namespace engine {

/// Shines along its object's +Z. The latest directional light is the sun, which alone casts shadows;
/// of the spot lights, the two nearest to the middle of the view are used.
class Light : public Component {
public:
    enum class Kind { Directional, Spot };

    static constexpr Color kDaylight{1.0f, 0.88f, 0.58f, 1.0f};

    // Authored.
    Kind kind = Kind::Directional;
    Color color = kDaylight;
    float intensity = 1.0f;  ///< 1 is daylight for the sun; a spot needs about 5 to match it.
    bool castShadows = true;
    float spotAngle = 40.0f;  ///< The whole cone, in degrees.
    float range = 20.0f;

private:
    void OnEnable() override { _listing.Set(this, true); }
    void OnDisable() override { _listing.Set(this, false); }

    ActiveList<Light> _listing;
};

}  // namespace engine
