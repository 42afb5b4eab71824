#pragma once

#include <cstdint>
#include <optional>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "engine/engine.h"

namespace playtest {

/// The components of the loaded scenes in the order that a search of the world meets them, taken at the first search
/// and kept for the frame. Before each move the autoplay looks for a dozen classes, and a search of its own walks
/// the thousands of objects of a prison and casts each component. While one lives, FindAll and FindFirst read it.
class WorldSnapshot {
public:
    WorldSnapshot();
    ~WorldSnapshot();
    WorldSnapshot(const WorldSnapshot&) = delete;
    WorldSnapshot& operator=(const WorldSnapshot&) = delete;

    static WorldSnapshot* Current() { return _current; }

    template <class T>
    std::vector<engine::Ref<T>> All(engine::Inactive inactive) const;

private:
    struct Taken {
        int64_t frame = -1;
        std::vector<engine::Component*> components;
        std::unordered_map<const std::type_info*, std::vector<uint32_t>> byClass;
    };

    const Taken& Take(engine::Inactive inactive) const;

    inline static WorldSnapshot* _current = nullptr;
    WorldSnapshot* _outer;
    mutable Taken _active;
    mutable Taken _everything;
};

template <class T>
std::vector<engine::Ref<T>> WorldSnapshot::All(engine::Inactive inactive) const {
    const Taken& taken = Take(inactive);
    std::vector<uint32_t> places;
    for (const auto& [type, indices] : taken.byClass) {
        // The engine's cast answers once for each class.
        if (engine::detail::As<T>(taken.components[indices.front()]))
            places.insert(places.end(), indices.begin(), indices.end());
    }
    std::ranges::sort(places);
    std::vector<engine::Ref<T>> found;
    found.reserve(places.size());
    for (const uint32_t place : places) found.emplace_back(engine::detail::As<T>(taken.components[place]));
    return found;
}

/// As engine::FindComponents, from the current snapshot if there is one.
template <class T>
std::vector<engine::Ref<T>> FindAll(engine::Inactive inactive = engine::Inactive::Skip) {
    const WorldSnapshot* snapshot = WorldSnapshot::Current();
    return snapshot ? snapshot->All<T>(inactive) : engine::FindComponents<T>(inactive);
}

/// As engine::FindComponent, from the current snapshot if there is one.
template <class T>
engine::Ref<T> FindFirst(engine::Inactive inactive = engine::Inactive::Skip) {
    const WorldSnapshot* snapshot = WorldSnapshot::Current();
    if (!snapshot) return engine::FindComponent<T>(inactive);
    const std::vector<engine::Ref<T>> found = snapshot->All<T>(inactive);
    return found.empty() ? nullptr : found.front();
}

}  // namespace playtest
