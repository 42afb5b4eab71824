#pragma once

#include <cstdint>
#include <functional>

#include "engine/math/math.h"

namespace engine {

/// The game's shared random generator. Main thread only.
class Random {
public:
    static void Seed(uint64_t seed);
    /// Replaces the generator with a source of values from 0 to 1; an empty source restores it.
    static void SetSource(std::function<double()> source);

    /// From 0 to 1, both included.
    static float Value();
    /// The upper bound is excluded; an empty range gives min.
    static int Range(int min, int max);
    /// Both bounds are included.
    static float Range(float min, float max);

    static Vector2 InsideUnitCircle();
    static Vector3 InsideUnitSphere();
    static Vector3 OnUnitSphere();
    static Quaternion Rotation();

    /// Draws from another source while it lives, then gives back the one that was in use before.
    class ScopedSource {
    public:
        explicit ScopedSource(std::function<double()> source);
        ~ScopedSource();
        ScopedSource(const ScopedSource&) = delete;
        ScopedSource& operator=(const ScopedSource&) = delete;

    private:
        std::function<double()> _previous;
    };
};

}  // namespace engine
