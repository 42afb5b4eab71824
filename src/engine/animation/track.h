#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

#include "engine/animation/animation_id.h"
#include "engine/math/math.h"
#include "engine/tween/ease.h"

namespace engine {

class SceneObject;

/// A value at a time in seconds, and the ease that arrives at it.
template <class T>
struct Keyframe {
    float time;
    T value;
    Ease ease = Ease::Linear;
};

/// In order of time.
template <class T>
using Keys = std::vector<Keyframe<T>>;

/// Any number on an object that a clip can drive. Clips that are to blend must share one FloatProperty.
struct FloatProperty {
    float (*get)(SceneObject&) = nullptr;
    void (*set)(SceneObject&, float) = nullptr;

    bool operator==(const FloatProperty&) const = default;
};

/// One property of the object with a certain name. All clips that drive it share one Channel.
struct Channel {
    enum class Kind { Position, Rotation, Scale, Active, Float };

    static const Channel& Of(std::string_view target, Kind kind, FloatProperty property = {});

    AnimationId target;
    Kind kind;
    FloatProperty property;
    /// Counts from 0 over all channels.
    std::size_t index;
};

/// A channel's values over time. Whatever their type they are held in a Vector4, so that all blend alike.
class Track {
public:
    enum class Form { Plain, Stepped, EulerAngles };

    Track(const Channel& channel, Keys<Vector4> keys, Form form = Form::Plain);

    const Channel& GetChannel() const { return *_channel; }
    /// The first and last keys hold before and after them.
    Vector4 Sample(float time) const;

private:
    Vector4 Interpolate(float time) const;

    const Channel* _channel;
    Keys<Vector4> _keys;
    Form _form;
};

inline Vector4 ToTrackValue(float value) { return {value, 0, 0, 0}; }
inline Vector4 ToTrackValue(Vector3 value) { return {value, 0}; }
inline Vector4 ToTrackValue(Quaternion q) { return {q.x, q.y, q.z, q.w}; }
inline Quaternion ToRotation(Vector4 value) { return Normalized(Quaternion(value.w, value.x, value.y, value.z)); }

}  // namespace engine
