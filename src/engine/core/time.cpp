/*
 * Advances the clock once a frame, then pays out scaled time in fixed physics steps. The
 * TakePhysicsStep call that returns false also restores Delta to the frame's length.
 */
#include "engine/core/time.h"

#include <algorithm>
#include <cmath>

namespace engine {

void Time::SetScale(float scale) {
    if (!std::isnan(scale)) _scale = std::clamp(scale, 0.0f, 10.0f);
}

void Time::Reset() {
    _delta = _realDelta = 0;
    _now = _realNow = _physicsDebt = 0;
    _scale = 1;
    _frame = 0;
}

void Time::Advance(float realSeconds) {
    ++_frame;
    _realDelta = std::clamp(realSeconds, 0.0f, kLongestFrame);
    _delta = _realDelta * _scale;
    _realNow += _realDelta;
    _now += _delta;
    _physicsDebt += _delta;
}

bool Time::TakePhysicsStep() {
    _inPhysicsStep = HasElapsed(_physicsDebt, kPhysicsStep);
    // HasElapsed accepts a debt just short of a step, which would leave a negative remainder.
    if (_inPhysicsStep) _physicsDebt = std::max(0.0, _physicsDebt - kPhysicsStep);
    return _inPhysicsStep;
}

}  // namespace engine
