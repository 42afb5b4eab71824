#pragma once

#include <optional>

#include "engine/world/scene_object.h"

namespace playtest {

class Sight;

/// What the hands do until the next look. An empty move is waiting.
struct Move {
    struct Swipe {
        engine::Vector2 from;
        engine::Vector2 to;
    };

    // The thumb: along the walkable path to a place, straight in a direction of the world, or as the screen has it.
    std::optional<engine::Vector3> place = {};
    std::optional<engine::Vector3> heading = {};
    std::optional<engine::Vector2> stick = {};

    // The finger.
    engine::Ref<engine::SceneObject> tap = {};
    engine::Ref<engine::SceneObject> hold = {};
    std::optional<Swipe> swipe = {};
};

/// One thing that a player does. It only looks, and says what the hands should do.
class Activity {
public:
    virtual ~Activity() = default;

    /// Nothing when this is not the time for it.
    virtual std::optional<Move> Consider(const Sight& sight) = 0;
};

}  // namespace playtest
