#pragma once

#include <vector>

#include "engine/world/component.h"

namespace engine {
class AudioSource;
class SplineFollower;
}  // namespace engine

namespace game {

class CharacterAnimator;

struct SplinePositionPair {
    engine::Ref<engine::SplineFollower> splineController;
    /// The distance along its path.
    float position = 0;
};

struct AnimationMagnitudePair {
    engine::Ref<CharacterAnimator> characterAnimator;
    float magnitude = 0;
};

/// What the cut-scene's signals call.
class IntroHelper : public engine::Component {
public:
    // Authored.
    /// Plays the van's sound.
    engine::Ref<engine::AudioSource> source;
    std::vector<SplinePositionPair> pairs;
    std::vector<AnimationMagnitudePair> magnitudePairs;

    /// For the next second, cameras cut and do not blend.
    void BeforeFinish();
    void PlayVanSound();
    void StopVanSound();
    void SetSplinePositionPairs();
    void SetMagnitudePairs();
};

/// Turns an actor when a signal says so.
class TimelineIdlePlayer : public engine::Component {
public:
    // Authored.
    engine::Ref<engine::Transform> rotateTarget;

    void RotateR() { RotateModel(90); }
    void RotateDefault() { RotateModel(0); }
    void RotateModel(int degrees);
};

}  // namespace game
