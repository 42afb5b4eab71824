#pragma once

#include "engine/core/event.h"

namespace game {

/// Something that is on or off and says when that changes: a fighter, a door, a camera.
class IToggleable {
public:
    virtual ~IToggleable() = default;

    engine::Event<bool, IToggleable&> OnToggle;

    bool IsStateActive() const { return _isStateActive; }
    /// Changes the state without telling anyone.
    void SetIsStateActive(bool state) { _isStateActive = state; }

    /// A request for the present state is ignored.
    void SetState(bool state) {
        if (state == _isStateActive) return;
        _isStateActive = state;
        OnToggleState(state, *this);
        OnToggle.Raise(state, *this);
    }

protected:
    virtual void OnToggleState(bool state, IToggleable& toggleable) = 0;

private:
    bool _isStateActive = false;
};

}  // namespace game
