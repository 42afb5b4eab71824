#pragma once

// Listening to the same event of every object in a list.
namespace game {

template <class List, class Member, class Owner, class Method>
void WatchAll(const List& sources, Member event, Owner* owner, Method method) {
    for (const auto& source : sources) (*source.*event).Add(owner, method);
}

template <class List, class Member, class Owner>
void UnwatchAll(const List& sources, Member event, Owner* owner) {
    for (const auto& source : sources) {
        if (source) (*source.*event).RemoveAll(owner);
    }
}

}  // namespace game
