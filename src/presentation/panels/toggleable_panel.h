#pragma once

#include "engine/world/component.h"

namespace game {

/// Base of the panels that animate in and out.
class ToggleablePanel : public engine::Component {
public:
    /// The logical state, which changes before any animation.
    bool IsShowing() const { return _isShowing; }

    virtual void Show(bool animated, bool withoutNotify) = 0;
    virtual void Hide(bool animated, bool withoutNotify) = 0;

    virtual void Show() {
        if (!_isShowing) Show(true, false);
    }
    virtual void Hide() {
        if (_isShowing) Hide(true, false);
    }

protected:
    void SetIsShowing(bool isShowing) { _isShowing = isShowing; }

private:
    bool _isShowing = false;
};

}  // namespace game
