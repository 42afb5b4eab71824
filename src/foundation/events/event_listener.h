/*
 * Ties a channel asset to callbacks on a component. Enabling registers the listener with the
 * channel, a raise then runs through OnEventRaised into the callbacks, and disabling takes it out
 * again.
 */
#pragma once

#include "engine/world/component.h"
#include "foundation/events/event_channel.h"

namespace game {

using IntCallbackList = engine::Event<int>;
using FloatCallbackList = engine::Event<float>;
using ObjectCallbackList = engine::Event<engine::Ref<engine::Object>>;
using SceneCallbackList = engine::Event<engine::Ref<engine::Scene>>;
using VoidCallbackList = engine::Event<Void>;

/// While enabled, runs its authored callbacks whenever its channel is raised.
template <class T, class Channel>
class BaseEventListener : public engine::Component, public IGameEventListener<T> {
public:
    // Authored.
    engine::Ref<Channel> gameEvent;
    engine::Event<T> responseCallbacks;

    void OnEventRaised(T item) override { responseCallbacks.Raise(item); }

protected:
    void OnEnable() override {
        // Without a channel the component stays idle. Enabling again adds no second entry, as the
        // channel skips known listeners.
        if (gameEvent) gameEvent->AddListener(*this);
    }

    void OnDisable() override {
        // Removes from the channel held now, so swapping gameEvent while enabled would leave the
        // old one still calling.
        if (gameEvent) gameEvent->RemoveListener(*this);
    }
};

class IntEventListener : public BaseEventListener<int, IntEvent> {};
class FloatEventListener : public BaseEventListener<float, FloatEvent> {};
class ObjectEventListener : public BaseEventListener<engine::Ref<engine::Object>, ObjectEvent> {};
class SceneEventListener : public BaseEventListener<engine::Ref<engine::Scene>, SceneEvent> {};
class VoidEventListener : public BaseEventListener<Void, VoidEvent> {};

}  // namespace game
