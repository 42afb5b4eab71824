#pragma once

#include <utility>

#include "engine/core/event.h"

namespace game {

/// Tells that something has become ready. A listener that comes later is called at once and not kept.
class LatchedEvent {
public:
    template <class... Listener>
    void Add(Listener... listener) {
        engine::Event<> once;
        (_raised ? once : _waiting).Add(std::move(listener)...);
        once.Raise();
    }

    template <class Owner, class Method>
    void Remove(Owner* owner, Method method) {
        _waiting.Remove(owner, method);
    }

    void Raise() {
        _raised = true;
        _waiting.Raise();
    }

private:
    engine::Event<> _waiting;
    bool _raised = false;
};

}  // namespace game
