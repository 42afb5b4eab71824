#pragma once

#include <functional>
#include <string>
#include <vector>

#include "content/art/character/pose.h"
#include "engine/animation/animation_clip.h"

namespace content {

/// A pose at a time in seconds, and the ease that arrives at it.
struct PoseKey {
    float time;
    Pose pose;
    engine::Ease ease = engine::Ease::InOutSine;
};

using ClipEvents = std::vector<engine::ClipEvent>;

// Three ways to write a person's clip. Breathing, blinking and the head's follow-through are added to all of them.

/// Plays once and ends at its last key. Without a key at time 0 it starts from standing.
engine::ClipPtr Act(std::string name, std::vector<PoseKey> keys, const ClipEvents& events = {});

/// Repeats, returning to its first key at `length`.
engine::ClipPtr Loop(std::string name, float length, std::vector<PoseKey> keys, const ClipEvents& events = {});

/// Repeats a function of the phase, which runs from 0 to 1.
engine::ClipPtr Cycle(std::string name, float length, std::function<Pose(float phase)> poseAt,
                      const ClipEvents& events = {});

/// A sine with a period of 1, for writing cycles.
float Wave(float phase);

}  // namespace content
