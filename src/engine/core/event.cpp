/*
 * Keeps each event's subscriptions in a shared vector that is copied on write. A raise holds its
 * own reference to the list and walks that, while changes go through Edit, which sees the second
 * reference and copies first. Orphaned listeners are skipped by a raise and stay in the list until
 * the next Edit sweeps them out.
 */
#include "engine/core/event.h"

#include <algorithm>

#include "engine/core/fault.h"

namespace engine {
namespace {

Ref<const Object> currentEra;

}  // namespace

void EventBase::SetEra(const Object* era) { currentEra = era; }

void EventBase::Remove(ListenerId id) {
    std::erase_if(Edit(), [id](const Listener& listener) { return listener.id == id; });
}

void EventBase::Clear() {
    std::erase_if(Edit(), [](const Listener& listener) { return !listener.authored; });
}

int EventBase::ListenerCount() const {
    if (!_listeners) return 0;
    return std::ranges::count_if(*_listeners, [](const Listener& listener) { return !listener.IsOrphaned(); });
}

std::vector<EventBase::Subscriber> EventBase::Subscribers() const {
    std::vector<Subscriber> subscribers;
    if (!_listeners) return subscribers;
    for (const Listener& listener : *_listeners)
        subscribers.push_back({listener.life, !listener.callable, listener.IsOrphaned()});
    return subscribers;
}

ListenerId EventBase::Insert(Listener listener, bool authored) {
    // Shared by all events and counted from 1, so an id is never None and matches in no other
    // event.
    static uint64_t lastId = 0;
    listener.id = ListenerId{++lastId};
    listener.authored = authored;
    listener.era = currentEra;
    return Edit().emplace_back(std::move(listener)).id;
}

void EventBase::RemoveMethod(const Listener& like) {
    Listeners& listeners = Edit();
    const auto found = std::find_if(listeners.rbegin(), listeners.rend(), [&](const Listener& listener) {
        return !listener.authored && listener.target == like.target &&
               std::memcmp(listener.method, like.method, sizeof like.method) == 0;
    });
    // A reverse iterator's base() lies one element past it, hence the step with std::next before
    // erasing.
    if (found != listeners.rend()) listeners.erase(std::next(found).base());
}

void EventBase::RemoveOwner(const void* owner) {
    std::erase_if(Edit(), [owner](const Listener& listener) { return !listener.authored && listener.owner == owner; });
}

void EventBase::RaiseWith(void* arguments) const {
    // Only the snapshot is touched from here on: a listener may destroy the event itself.
    const std::shared_ptr<const Listeners> snapshot = _listeners;
    if (!snapshot) return;
    for (const Listener& listener : *snapshot) {
        if (listener.IsOrphaned()) continue;
        // An exception ends this listener only, and the rest still run. One removed during the
        // raise is still called, unless it has become an orphan.
        Guarded(listener.life, [&] { listener.invoke(listener, arguments); });
    }
}

void EventBase::RaiseUnguardedWith(void* arguments) const {
    const std::shared_ptr<const Listeners> snapshot = _listeners;
    if (!snapshot) return;
    for (const Listener& listener : *snapshot) {
        if (!listener.IsOrphaned()) listener.invoke(listener, arguments);
    }
}

EventBase::Listeners& EventBase::Edit() {
    if (!_listeners) _listeners = std::make_shared<Listeners>();
    // A second reference means that a raise is walking the list. The copy must precede the sweep
    // below, which would otherwise shift elements under that raise.
    if (_listeners.use_count() > 1) _listeners = std::make_shared<Listeners>(*_listeners);
    std::erase_if(*_listeners, [](const Listener& listener) { return listener.IsOrphaned(); });
    return *_listeners;
}

}  // namespace engine
