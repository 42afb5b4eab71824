#pragma once

#include "engine/world/component.h"

namespace game {

/// Lets the character whose collider it sits beside clean dirty tables and beds by standing at them.
class TableCleaner : public engine::Component {
public:
    /// Cleaning starts (true) or stops.
    engine::Event<bool> onStateChange;

    // Authored.
    /// Seconds this cleaner needs for a surface. No surface takes longer than a second.
    float duration = 0.5f;

    void InvokeStateChange(bool state) { onStateChange.Raise(state); }
};

}  // namespace game
