#pragma once

#include "engine/world/component.h"

namespace engine {
class Light;
}

namespace game {

/// A beam from above that fades in and out over a spot of the floor.
class SpotlightController : public engine::Component {
public:
    // Authored.
    float intensity = 5.25f;
    engine::Ref<engine::Light> spotlight;

    void SetActiveSpotlight(bool state, engine::Vector3 position);
};

}  // namespace game
