/*
 * Hands out one shared Channel for each property and turns a track's keys into a value at a given
 * time. The Track constructor refuses empty or unsorted keys, and the sampling relies on that
 * without checking again.
 */
#include "engine/animation/track.h"

#include <algorithm>
#include <deque>
#include <stdexcept>

namespace engine {

const Channel& Channel::Of(std::string_view target, Kind kind, FloatProperty property) {
    // A deque, because tracks keep pointers to its channels and adding at its end does not move
    // them. Nothing is removed, so an index stays equal to the position.
    static std::deque<Channel> channels;
    const AnimationId id(target);
    for (const Channel& channel : channels) {
        if (channel.target == id && channel.kind == kind && channel.property == property) return channel;
    }
    return channels.emplace_back(Channel{id, kind, property, channels.size()});
}

Track::Track(const Channel& channel, Keys<Vector4> keys, Form form)
    : _channel(&channel), _keys(std::move(keys)), _form(form) {
    if (_keys.empty() || !std::ranges::is_sorted(_keys, {}, &Keyframe<Vector4>::time)) {
        throw std::invalid_argument("A track needs one key or more, in order of time");
    }
    const Vector4 first = _keys.front().value;
    // A constant track shrinks to one key, which Interpolate returns at once.
    if (std::ranges::all_of(_keys, [first](const auto& key) { return key.value == first; })) _keys = {_keys.front()};
}

Vector4 Track::Sample(float time) const {
    const Vector4 value = Interpolate(time);
    // Angles are converted after interpolating, so keys at zero and at a full turn spin the
    // object; as quaternions both would be the same rotation.
    return _form == Form::EulerAngles ? ToTrackValue(Euler(Vector3(value))) : value;
}

Vector4 Track::Interpolate(float time) const {
    const Keyframe<Vector4>* first = _keys.data();
    const Keyframe<Vector4>* last = first + _keys.size() - 1;
    if (time >= last->time || first == last) return last->value;
    if (time < first->time) return first->value;

    // Long tracks have evenly spaced keys, so the guess is nearly always right.
    const float share = (time - first->time) / (last->time - first->time);
    // Keys at 0, 1, 2 and 6 and a time of 1.5 give a share of 0.25 and a guess of key 0, from
    // which the second loop steps to key 1. Walking back first matters if rounding lands the guess
    // on the last key, which has no successor to read.
    const Keyframe<Vector4>* from = first + static_cast<std::ptrdiff_t>(share * static_cast<float>(last - first));
    while (from->time > time) --from;
    while (from[1].time <= time) ++from;
    if (_form == Form::Stepped) return from->value;

    const Keyframe<Vector4>& to = from[1];
    const float progress = (time - from->time) / (to.time - from->time);
    return from->value + (to.value - from->value) * (to.ease == Ease::Linear ? progress : Evaluate(to.ease, progress));
}

}  // namespace engine
