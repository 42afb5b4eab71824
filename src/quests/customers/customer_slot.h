#pragma once

#include "engine/world/component.h"

namespace game {

/// One waiting place of a customer path.
class CustomerSlot : public engine::Component {
public:
    engine::Event<> onPointReached;
    engine::Event<> onPointReleased;

    /// A customer has claimed it.
    bool IsDisabled() const { return _isDisabled; }
    void SetIsDisabled(bool state) { _isDisabled = state; }

    void InvokePointReached() { onPointReached.Raise(); }
    void InvokePointReleased() { onPointReleased.Raise(); }

private:
    bool _isDisabled = false;
};

}  // namespace game
