#pragma once

#include "engine/world/component.h"

namespace game {

/// Follows a point on the screen, but never higher or farther right than a corner. It keeps a window that hangs over
/// something in the world on the screen and clear of the bars at the top.
class BoundedFollower : public engine::Component {
public:
    // Authored.
    engine::Ref<engine::Transform> target;
    engine::Ref<engine::Transform> corner;

private:
    void OnAfterFrame() override;
};

}  // namespace game
