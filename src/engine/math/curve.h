#pragma once

#include <initializer_list>
#include <vector>

namespace engine {

/// An authored curve through keys in order of time. It is flat before the first key and after the last.
class Curve {
public:
    struct Key {
        float time = 0;
        float value = 0;
        float inSlope = 0;
        float outSlope = 0;
    };

    Curve() = default;
    Curve(std::initializer_list<Key> keys) : keys(keys) {}

    /// Straight lines between the keys, whatever their slopes say.
    static Curve Linear(std::initializer_list<Key> keys);

    /// 0 for a curve without keys.
    float Evaluate(float time) const;
    float Duration() const { return keys.empty() ? 0 : keys.back().time; }

    std::vector<Key> keys;
};

}  // namespace engine
