#pragma once

#include <array>
#include <cstdint>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "engine/engine.h"

namespace playtest {

/// The components of the loaded scenes in the order that a search of the world meets them, and what the searches
/// found. Before each move the autoplay looks for a dozen classes, and a search of its own walks the thousands of
/// objects of a prison and casts each component. Here a root's tree is walked again, and searched again for a
/// class, only once something in it has changed (Transform::TreeStamp); the game changes a few trees in a frame,
/// such as its pools and the player's hands, and leaves the rest.
class WorldSnapshot {
public:
    /// Good until the world next changes.
    template <class T>
    static const std::vector<engine::Ref<T>>& All(engine::Inactive inactive);

private:
    using Places = std::vector<uint32_t>;

    /// What a search meets in one root's tree.
    struct Tree {
        uint64_t stamp = 0;
        /// The last walk that met the root.
        uint64_t walk = 0;
        std::vector<engine::Component*> components;
        std::unordered_map<const std::type_info*, Places> byClass;
        /// For each class searched for, the places of the components that are one, in order.
        std::unordered_map<const std::type_info*, Places> found;
    };

    struct Taken {
        uint64_t changes = UINT64_MAX;
        uint64_t walks = 0;
        /// In the order of the scenes and their roots.
        std::vector<Tree*> trees;
        std::unordered_map<const engine::Transform*, Tree> byRoot;
    };

    static const Taken& Take(engine::Inactive inactive);

    template <class T>
    static const Places& PlacesOf(Tree& tree);
};

template <class T>
const WorldSnapshot::Places& WorldSnapshot::PlacesOf(Tree& tree) {
    const auto [found, isNew] = tree.found.try_emplace(&typeid(T));
    Places& places = found->second;
    if (!isNew) return places;
    for (const auto& [type, indices] : tree.byClass) {
        // The engine's cast answers once for each class.
        if (engine::detail::As<T>(tree.components[indices.front()]))
            places.insert(places.end(), indices.begin(), indices.end());
    }
    std::ranges::sort(places);
    return places;
}

template <class T>
const std::vector<engine::Ref<T>>& WorldSnapshot::All(engine::Inactive inactive) {
    // While the world stays as it is, the same search finds the same.
    struct Found {
        uint64_t changes = UINT64_MAX;
        std::vector<engine::Ref<T>> refs;
    };
    static std::array<Found, 2> kept;

    const Taken& taken = Take(inactive);
    Found& found = kept[static_cast<size_t>(inactive)];
    if (found.changes == taken.changes) return found.refs;
    found.changes = taken.changes;
    found.refs.clear();
    for (Tree* tree : taken.trees) {
        for (const uint32_t place : PlacesOf<T>(*tree))
            found.refs.emplace_back(engine::detail::As<T>(tree->components[place]));
    }
    return found.refs;
}

/// As engine::FindComponents, good until the world next changes.
template <class T>
const std::vector<engine::Ref<T>>& FindAll(engine::Inactive inactive = engine::Inactive::Skip) {
    return WorldSnapshot::All<T>(inactive);
}

/// As engine::FindComponent.
template <class T>
engine::Ref<T> FindFirst(engine::Inactive inactive = engine::Inactive::Skip) {
    const std::vector<engine::Ref<T>>& found = WorldSnapshot::All<T>(inactive);
    return found.empty() ? nullptr : found.front();
}

}  // namespace playtest
