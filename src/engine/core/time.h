#pragma once

#include <cstdint>

namespace engine {

/// The frame clock. "Real" time ignores the time scale.
class Time {
public:
    static constexpr float kPhysicsStep = 0.02f;
    /// A longer frame is a stall, and the game does not try to catch up with it.
    static constexpr float kLongestFrame = 0.1f;

    /// Scaled seconds that this frame covers; inside a physics step, the step.
    static float Delta() { return _inPhysicsStep ? kPhysicsStep : _delta; }
    static float RealDelta() { return _realDelta; }
    /// Seconds from the world's start to this frame's.
    static double Now() { return _now; }
    static double RealNow() { return _realNow; }
    static int64_t Frame() { return _frame; }

    static float Scale() { return _scale; }
    /// From 0 to 10; takes effect in the next frame.
    static void SetScale(float scale);

    /// How far this frame lies past the last physics step, as a share of a step.
    static float PhysicsBlend() { return static_cast<float>(_physicsDebt / kPhysicsStep); }

    /// The one test for "the time is up", so that waits and tweens of equal length end in the same frame.
    static bool HasElapsed(double elapsed, double duration) { return elapsed >= duration - 1e-5; }

private:
    friend class World;

    static void Reset();
    static void Advance(float realSeconds);
    static bool TakePhysicsStep();

    inline static float _delta = 0;
    inline static float _realDelta = 0;
    inline static float _scale = 1;
    inline static double _now = 0;
    inline static double _realNow = 0;
    inline static double _physicsDebt = 0;
    inline static int64_t _frame = 0;
    inline static bool _inPhysicsStep = false;
};

}  // namespace engine
