#pragma once

#include "engine/core/time.h"
#include "engine/world/transform.h"

namespace game {

/// Spins its object about its own up axis.
class moveObstacle : public engine::Component {
public:
    // Authored.
    /// Degrees a second.
    float speed = 5;

private:
    void OnFrame() override { GetTransform().Rotate({0, speed * engine::Time::Delta(), 0}); }
};

}  // namespace game
