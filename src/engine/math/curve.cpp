/*
 * Builds and evaluates curves that are cubic between neighbouring keys, shaped by the slopes
 * stored in those keys.
 */
#include "engine/math/curve.h"

#include <algorithm>

namespace engine {

Curve Curve::Linear(std::initializer_list<Key> keys) {
    Curve curve(keys);
    for (size_t i = 1; i < curve.keys.size(); ++i) {
        Key& from = curve.keys[i - 1];
        Key& to = curve.keys[i];
        from.outSlope = to.inSlope = to.time > from.time ? (to.value - from.value) / (to.time - from.time) : 0;
    }
    return curve;
}

float Curve::Evaluate(float time) const {
    if (keys.empty()) return 0;
    // Finds the first key strictly later than the time, so the span below is above zero even when
    // keys share a time.
    const auto to = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (to == keys.begin()) return to->value;
    const auto from = std::prev(to);
    if (to == keys.end()) return from->value;

    const float span = to->time - from->time;
    const float t = (time - from->time) / span;
    const float rest = 1 - t;
    // Cubic Hermite blend: keys (0, 0) and (2, 4) with slopes 2 give 0.5 + 1.5 = 2 at time 1.
    return rest * rest * ((1 + 2 * t) * from->value + t * span * from->outSlope) +
           t * t * ((1 + 2 * rest) * to->value - rest * span * to->inSlope);
}

}  // namespace engine
