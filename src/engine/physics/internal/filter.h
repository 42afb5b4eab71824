#pragma once

#include <cstdint>

namespace engine::physics {

/// Decides which shapes meet. Every shape in the simulation has its filter as its user pointer.
struct Filter {
    uint32_t layerBit = 0;
    uint32_t meets = 0;
    /// The body or ragdoll that the shape belongs to.
    const void* owner = nullptr;
    /// The body that its owner hangs on by a joint.
    const void* partner = nullptr;
    bool meetsOwnerOnly = false;

    bool LayersMeet(const Filter& other) const { return (meets & other.layerBit) && (other.meets & layerBit); }

    bool Collides(const Filter& other) const {
        if (meetsOwnerOnly || other.meetsOwnerOnly) return owner == other.owner;
        const bool joined = (partner && partner == other.owner) || (other.partner && other.partner == owner);
        return !joined && owner != other.owner && LayersMeet(other);
    }
};

/// The coarse classes that keep hopeless pairs out of the simulation's broad phase.
namespace group {
inline constexpr int kScenery = 1;
inline constexpr int kKinematic = 2;
inline constexpr int kDynamic = 4;
inline constexpr int kLimb = 8;
}  // namespace group

}  // namespace engine::physics
