#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/track.h"

namespace engine {

class AnimationClip;
using ClipPtr = std::shared_ptr<const AnimationClip>;

/// Calls the operation of this name on the animator's object: see Component::OnMessage.
struct ClipEvent {
    float time;
    std::string name;
    std::string argument;
};

enum class Playback { Once, Loop };

/// Keyframes for the objects below an animator. A track's target is the name of one of those objects, or empty for
/// the animator's own; a target that is not there is skipped.
///
///     const ClipPtr open = AnimationClip("Open", 0.5f)
///                              .Turn("Door", {{0, kZero}, {0.5f, {0, 95, 0}, Ease::OutBack}})
///                              .Event(0.5f, "OnOpened")
///                              .Share();
class AnimationClip {
public:
    AnimationClip(std::string name, float length, Playback playback = Playback::Once);

    // These set the target's local pose. Turn's angles are blended as they are, so it can spin past a full circle.
    AnimationClip& Move(std::string_view target, const Keys<Vector3>& positions);
    AnimationClip& Turn(std::string_view target, const Keys<Vector3>& angles);
    AnimationClip& Rotate(std::string_view target, const Keys<Quaternion>& rotations);
    AnimationClip& Scale(std::string_view target, const Keys<Vector3>& scales);
    /// Each key holds until the next.
    AnimationClip& Activate(std::string_view target, const Keys<bool>& states);
    AnimationClip& Float(std::string_view target, FloatProperty property, const Keys<float>& values);
    AnimationClip& Event(float time, std::string name, std::string argument = {});

    /// Puts off adding tracks until the clip is first shown, for those that take long to work out.
    AnimationClip& Defer(std::function<void(AnimationClip&)> addTracks);

    ClipPtr Share() const { return std::make_shared<const AnimationClip>(*this); }

    const std::string& Name() const { return _name; }
    float Length() const { return _length; }
    bool IsLooping() const { return _playback == Playback::Loop; }
    /// In order of time.
    const std::vector<ClipEvent>& Events() const { return _events; }
    const std::vector<Track>& Tracks() const;

    /// The second of the clip that shows after this many passes through it.
    float TimeAt(double passes) const;

private:
    std::string _name;
    float _length;
    Playback _playback;
    std::vector<ClipEvent> _events;
    mutable std::vector<Track> _tracks;
    mutable std::function<void(AnimationClip&)> _addTracks;
};

}  // namespace engine
