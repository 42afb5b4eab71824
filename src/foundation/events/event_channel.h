#pragma once

#include <algorithm>
#include <vector>

#include "engine/world/asset.h"

namespace engine {
class Scene;
}

namespace game {

/// Implemented by components, as a channel holds its listeners by Ref.
template <class T>
class IGameEventListener {
public:
    virtual ~IGameEventListener() = default;
    virtual void OnEventRaised(T item) = 0;
};

/// A shared asset that one side raises and others listen to, so that neither needs to know the other.
template <class T>
class BaseEvent : public engine::Asset {
public:
    using Listener = IGameEventListener<T>;

    /// Calls the listeners from the last registered to the first; one that is removed meanwhile is left out.
    void Raise(T item) const {
        const auto listeners = _eventListeners;
        for (auto listener = listeners.rbegin(); listener != listeners.rend(); ++listener) {
            if (*listener && IsRegistered(*listener)) (*listener)->OnEventRaised(item);
        }
    }

    void AddListener(Listener& listener) {
        if (!IsRegistered(listener)) _eventListeners.emplace_back(listener);
    }

    void RemoveListener(Listener& listener) { std::erase(_eventListeners, engine::Ref<Listener>(listener)); }

private:
    bool IsRegistered(engine::Ref<Listener> listener) const {
        return std::find(_eventListeners.begin(), _eventListeners.end(), listener) != _eventListeners.end();
    }

    std::vector<engine::Ref<Listener>> _eventListeners;
};

/// What a channel without a value carries.
struct Void {};

class IntEvent : public BaseEvent<int> {};
class FloatEvent : public BaseEvent<float> {};
class ObjectEvent : public BaseEvent<engine::Ref<engine::Object>> {};
class SceneEvent : public BaseEvent<engine::Ref<engine::Scene>> {};

class VoidEvent : public BaseEvent<Void> {
public:
    void Raise() const { BaseEvent::Raise({}); }
};

}  // namespace game
