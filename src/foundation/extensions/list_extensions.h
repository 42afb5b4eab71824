#pragma once

#include <algorithm>
#include <ranges>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/math/random.h"

namespace engine {
class SceneObject;
}

/// Helpers over lists. Random picks use the engine's shared generator, and throw when there is nothing to pick.
namespace KelvoStudio::ListExtensions {

namespace detail {

void RequireElements(size_t count);
int RandomIndex(size_t count);

}  // namespace detail

template <std::ranges::range List>
bool IsNullOrEmpty(const List& list) {
    return std::ranges::empty(list);
}

/// For a list behind a pointer or in an optional.
template <class MaybeList>
requires(!std::ranges::range<MaybeList>) bool IsNullOrEmpty(const MaybeList& list) {
    return !list || std::ranges::empty(*list);
}

template <class List, class Action>
void ForEach(List&& list, Action action) {
    for (auto&& element : list) action(element);
}

template <class List>
std::ranges::range_value_t<List> RandomElement(const List& list) {
    return list[detail::RandomIndex(std::size(list))];
}

template <class T>
std::vector<T> CollectAllowedElements(std::vector<T> list, const std::vector<T>& excluded) {
    detail::RequireElements(list.size());
    std::erase_if(list, [&](const T& each) { return std::count(excluded.begin(), excluded.end(), each) > 0; });
    return list;
}

template <class T>
T RandomElement(const std::vector<T>& list, const std::vector<T>& excluded) {
    return RandomElement(CollectAllowedElements(list, excluded));
}

template <class T>
T RemoveRandomElement(std::vector<T>& list) {
    const auto position = list.begin() + detail::RandomIndex(list.size());
    T element = std::move(*position);
    list.erase(position);
    return element;
}

template <class List>
void Shuffle(List& list) {
    const int count = static_cast<int>(std::size(list));
    for (int i = 0; i < count - 1; ++i) std::swap(list[i], list[engine::Random::Range(i, count)]);
}

/// The first element with the smallest key. Throws on an empty list.
template <class List, class Evaluate>
std::ranges::range_value_t<List> MinElement(const List& list, Evaluate evaluate) {
    if (std::ranges::empty(list)) throw std::logic_error("An empty list has no smallest element.");
    return *std::ranges::min_element(list, {}, evaluate);
}

/// The first element with the largest key. Throws on an empty list.
template <class List, class Evaluate>
std::ranges::range_value_t<List> MaxElement(const List& list, Evaluate evaluate) {
    if (std::ranges::empty(list)) throw std::logic_error("An empty list has no largest element.");
    return *std::ranges::max_element(list, {}, evaluate);
}

/// Chunks of at most `size` elements.
template <class T>
std::vector<std::vector<T>> Split(const std::vector<T>& list, int size) {
    if (size < 1) throw std::invalid_argument("A chunk holds at least one element.");

    std::vector<std::vector<T>> chunks;
    for (size_t start = 0; start < list.size(); start += size) {
        chunks.emplace_back(list.begin() + start, list.begin() + std::min(start + size, list.size()));
    }
    return chunks;
}

/// Grows a grid; each old row stays at the start of its new row.
template <class T>
void ResizeArray(std::vector<std::vector<T>>& grid, int rowCount, int rowLength) {
    grid.resize(rowCount);
    for (std::vector<T>& row : grid) row.resize(rowLength);
}

inline int GetActionCount(const engine::EventBase& action) { return action.ListenerCount(); }

/// One line for each object: its name, or "null".
std::string LogSceneObjects(const std::vector<engine::Ref<engine::SceneObject>>& objects);

}  // namespace KelvoStudio::ListExtensions
