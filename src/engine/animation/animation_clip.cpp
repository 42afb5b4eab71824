/*
 * Builds a clip from typed keys and tells which second of it shows. Each track method turns its
 * keys into Vector4 ones and adds a track for one channel of the target, so tracks of all kinds
 * lie in one list. Deferred tracks join that list at the first call of Tracks.
 */
#include "engine/animation/animation_clip.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <utility>

namespace engine {
namespace {

using Kind = Channel::Kind;

template <class T>
Keys<Vector4> ToTrackKeys(const Keys<T>& keys) {
    Keys<Vector4> converted;
    converted.reserve(keys.size());
    for (const Keyframe<T>& key : keys) converted.push_back({key.time, ToTrackValue(key.value), key.ease});
    return converted;
}

}  // namespace

AnimationClip::AnimationClip(std::string name, float length, Playback playback)
    : _name(std::move(name)), _length(length), _playback(playback) {
    // Written as a negation so that NaN is refused too; event times are later divided by the
    // length.
    if (!(length > 0)) throw std::invalid_argument("The clip " + _name + " needs a length above 0");
}

AnimationClip& AnimationClip::Move(std::string_view target, const Keys<Vector3>& positions) {
    _tracks.emplace_back(Channel::Of(target, Kind::Position), ToTrackKeys(positions));
    return *this;
}

AnimationClip& AnimationClip::Turn(std::string_view target, const Keys<Vector3>& angles) {
    _tracks.emplace_back(Channel::Of(target, Kind::Rotation), ToTrackKeys(angles), Track::Form::EulerAngles);
    return *this;
}

AnimationClip& AnimationClip::Rotate(std::string_view target, const Keys<Quaternion>& rotations) {
    // A quaternion and its negative are the same rotation; the nearer of the two takes the short way.
    Keys<Vector4> keys = ToTrackKeys(rotations);
    // Goes from front to back, since each key is compared with one that may itself have been
    // flipped: q, -q, q becomes q, q, q.
    for (std::size_t i = 1; i < keys.size(); ++i) {
        if (glm::dot(keys[i - 1].value, keys[i].value) < 0) keys[i].value = -keys[i].value;
    }
    _tracks.emplace_back(Channel::Of(target, Kind::Rotation), std::move(keys));
    return *this;
}

AnimationClip& AnimationClip::Scale(std::string_view target, const Keys<Vector3>& scales) {
    _tracks.emplace_back(Channel::Of(target, Kind::Scale), ToTrackKeys(scales));
    return *this;
}

AnimationClip& AnimationClip::Activate(std::string_view target, const Keys<bool>& states) {
    _tracks.emplace_back(Channel::Of(target, Kind::Active), ToTrackKeys(states), Track::Form::Stepped);
    return *this;
}

AnimationClip& AnimationClip::Float(std::string_view target, FloatProperty property, const Keys<float>& values) {
    _tracks.emplace_back(Channel::Of(target, Kind::Float, property), ToTrackKeys(values));
    return *this;
}

AnimationClip& AnimationClip::Event(float time, std::string name, std::string argument) {
    time = Clamp(time, 0.0f, _length);
    // Events of the same time keep the order in which they were added.
    _events.insert(std::ranges::upper_bound(_events, time, {}, &ClipEvent::time),
                   {time, std::move(name), std::move(argument)});
    return *this;
}

AnimationClip& AnimationClip::Defer(std::function<void(AnimationClip&)> addTracks) {
    _addTracks = std::move(addTracks);
    return *this;
}

const std::vector<Track>& AnimationClip::Tracks() const {
    if (_addTracks) {
        AnimationClip rest(_name, _length, _playback);
        // Emptied before the call, so the function runs only once. It fills a separate clip, of
        // which just the tracks are taken over.
        std::exchange(_addTracks, nullptr)(rest);
        std::ranges::move(rest._tracks, std::back_inserter(_tracks));
    }
    return _tracks;
}

// With a length of 2 seconds, 2.25 passes show second 0.5 when looping and second 2 when played
// once; -0.25 passes show 1.5 and 0.
float AnimationClip::TimeAt(double passes) const {
    return _length * static_cast<float>(IsLooping() ? passes - std::floor(passes) : std::clamp(passes, 0.0, 1.0));
}

}  // namespace engine
