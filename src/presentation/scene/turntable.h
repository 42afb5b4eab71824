#pragma once

#include "engine/world/component.h"

namespace game {

/// Turns its object about its parent's up axis while enabled, whatever the time scale, and starts each time from the
/// way it was authored to face.
class Turntable : public engine::Component {
public:
    // Authored.
    float degreesPerSecond = 30;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnFrame() override;

    engine::Quaternion _start = engine::kIdentity;
};

}  // namespace game
