#pragma once

#include <algorithm>
#include <limits>
#include <vector>

#include "engine/world/scene_object.h"

/// Searches by distance over Refs or pointers to scene objects and components. Of equals, the first wins; with no
/// candidate the result is empty.
namespace game::DistanceFinder {

/// The origin for a missing item, and for one that has no place in the world.
template <class T>
engine::Vector3 GetPosition(const T& item) {
    if constexpr (requires { item->GetTransform(); }) {
        if (item) return item->GetTransform().Position();
    }
    return engine::kZero;
}

template <class T, class Condition>
T GetClosestItem(engine::Vector3 position, const std::vector<T>& items, Condition condition) {
    T closest{};
    float best = std::numeric_limits<float>::infinity();
    for (const T& item : items) {
        if (!condition(item)) continue;
        if (const float distance = engine::SqrDistance(GetPosition(item), position); distance < best) {
            best = distance;
            closest = item;
        }
    }
    return closest;
}

template <class T>
T GetClosestItem(engine::Vector3 position, const std::vector<T>& items) {
    return GetClosestItem(position, items, [](const T&) { return true; });
}

template <class T, class... Condition>
T GetClosestItemWithFallback(engine::Vector3 position, const std::vector<T>& items, Condition... condition) {
    return GetClosestItem(position, items, condition...);
}

template <class T>
T GetClosest(engine::Vector3 target, const std::vector<T>& items) {
    return GetClosestItem(target, items);
}

/// An item that sits on the target does not count.
template <class T>
T GetFurthest(engine::Vector3 target, const std::vector<T>& items) {
    T furthest{};
    float best = 0;
    for (const T& item : items) {
        if (const float distance = engine::SqrDistance(GetPosition(item), target); distance > best) {
            best = distance;
            furthest = item;
        }
    }
    return furthest;
}

/// Nearest first.
template <class T>
std::vector<T> Sorted(std::vector<T> items, engine::Vector3 target) {
    std::ranges::stable_sort(items, {}, [&](const T& item) { return engine::SqrDistance(GetPosition(item), target); });
    return items;
}

}  // namespace game::DistanceFinder
