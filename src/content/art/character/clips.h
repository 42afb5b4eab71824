#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "engine/animation/animation_clip.h"

namespace content {

/// A person's clip by name. The character controller has a state of the same name for each. Throws for an unknown name.
const engine::ClipPtr& CharacterClip(std::string_view name);

using ClipList = std::vector<engine::ClipPtr>;

/// Standing, walking and running, with whatever the hands are busy with; ladders, jumps and crawling.
const ClipList& MovementClips();
const ClipList& DigClips();
const ClipList& FightClips();
/// What people do when they are told to: one clip for each behaviour type, and the celebrations.
const ClipList& BehaviourClips();
/// Each exercise, and its "...Rest" pose between repetitions.
const ClipList& ExerciseClips();

/// In the order of the "WorkIndex" parameter, which counts from 1.
inline constexpr std::array<std::string_view, 11> kExercises{"PushUps",    "SitUps",  "Squats",    "Curls",
                                                             "BenchPress", "PullUps", "Boxing",    "Treadmill",
                                                             "JumpRope",   "Rowing",  "TyreHammer"};

/// The "WorkIndex" of an exercise, or 0 for none.
constexpr int WorkIndexOf(std::string_view exercise) {
    for (std::size_t i = 0; i < kExercises.size(); ++i) {
        if (kExercises[i] == exercise) return static_cast<int>(i) + 1;
    }
    return 0;
}

inline constexpr std::array<std::string_view, 3> kCelebrations{"CelebrateJump", "CelebrateDance", "CelebrateFlex"};

/// Seconds from a swing's start to its hit, and from the hit to its end, at a mine speed of 1.
inline constexpr float kSwingHitTime = 0.3f;
inline constexpr float kSwingRecoverTime = 0.25f;
inline constexpr float kPunchHitTime = 0.2f;

}  // namespace content
