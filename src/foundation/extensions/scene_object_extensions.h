/*
 * Helpers around a scene object that raise event lists, look up components and pick the nearest
 * object from a list. The callback lookups are layered: the one-callback form and the required
 * forms all end in the overload that takes success and failure, which runs exactly one of the two
 * and returns the reference either way. A miss shows as a log line, a failure callback or an empty
 * result.
 */
#pragma once

#include <utility>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/type_name.h"
#include "foundation/extensions/distance_finder.h"

namespace game::SceneObjectExtensions {

/// Raises a callback list that may be missing.
inline void Trigger(const engine::SceneObject& self, const engine::Event<>* callbacks) {
    if (callbacks) return callbacks->Raise();
    engine::Log::Warning("{} invoked a missing callback list.", self.Name());
}

template <class T>
void Trigger(const engine::SceneObject& self, const engine::Event<T>* callbacks, T data) {
    if (callbacks) return callbacks->Raise(data);
    engine::Log::Warning("{} invoked a missing callback list of '{}' with {}.", self.Name(),
                         engine::TypeName(typeid(T)), data);
}

/// Calls success(T&) when the object has a T, else failure().
template <class T, class Success, class Failure>
engine::Ref<T> GetComponent(const engine::SceneObject& self, Success success, Failure failure) {
    // The callback runs before the return, so its effects are already visible when the caller
    // receives the reference.
    const engine::Ref<T> component = self.GetComponent<T>();
    if (component) {
        success(*component);
    } else {
        failure();
    }
    return component;
}

template <class T, class Callback>
engine::Ref<T> GetComponent(const engine::SceneObject& self, Callback callback) {
    return GetComponent<T>(self, callback, [] {});
}

/// Logs an error when the component is missing.
template <class T, class Callback>
engine::Ref<T> GetComponentRequired(const engine::SceneObject& self, Callback callback) {
    // The lambda may hold self by reference because it is called, if at all, before GetComponent
    // returns.
    return GetComponent<T>(self, callback, [&] {
        engine::Log::Error("Could not find {} on {}", engine::TypeName(typeid(T)), self.Name());
    });
}

template <class T>
engine::Ref<T> GetComponentRequired(const engine::SceneObject& self) {
    return GetComponentRequired<T>(self, [](T&) {});
}

template <class T>
bool TryGetComponentInParent(const engine::SceneObject& self, engine::Ref<T>& component) {
    // The out parameter is overwritten on a miss too, so an earlier value does not survive a false
    // result.
    component = self.GetComponentInParent<T>();
    return component != nullptr;
}

template <class T>
bool TryGetComponentInChildren(const engine::SceneObject& self, engine::Ref<T>& component) {
    component = self.GetComponentInChildren<T>();
    return component != nullptr;
}

/// Whether there is a nearest object, and which it is.
inline std::pair<bool, engine::Ref<engine::SceneObject>> ClosestObject(
    const engine::SceneObject& target, const std::vector<engine::Ref<engine::SceneObject>>& list) {
    const auto closest = DistanceFinder::GetClosest(target.GetTransform().Position(), list);
    // The flag is the null test of the same reference, so the two halves cannot disagree.
    return {closest != nullptr, closest};
}

}  // namespace game::SceneObjectExtensions
