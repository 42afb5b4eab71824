#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "engine/math/math.h"

namespace engine::physics {

class PhysicsWorld;

/// Two colliders that overlap or touch.
struct Touch {
    /// The colliders' proxy ids, the lower first.
    std::pair<uint64_t, uint64_t> ids;
    Vector3 point{0.0f};
    Vector3 normal{0.0f};  ///< Towards the first.
};

/// Turns the differences between one step's touches and the last's into trigger and contact callbacks.
class TouchTracker {
public:
    explicit TouchTracker(PhysicsWorld& world) : _world(world) {}

    /// After the simulation, with the colliders up to date.
    void Report();

private:
    void FindOverlaps(std::vector<Touch>& overlaps) const;
    void FindContacts(std::vector<Touch>& contacts) const;

    PhysicsWorld& _world;
    std::vector<Touch> _overlaps;
    std::vector<Touch> _contacts;
    /// The last step's, kept so that a step allocates nothing.
    std::vector<Touch> _oldOverlaps;
    std::vector<Touch> _oldContacts;
};

}  // namespace engine::physics
