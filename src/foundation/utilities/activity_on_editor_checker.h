#pragma once

namespace game {

/// An authoring override of a switch. The game itself always keeps the real state.
struct ActivityOnEditorChecker {
    bool isActive = false;
    bool targetState = false;

    bool GetValue(bool state) const { return state; }
};

}  // namespace game
