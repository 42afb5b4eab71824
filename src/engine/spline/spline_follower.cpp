/*
 * Carries a follower along its path one knot at a time. OnFrame hands the frame's seconds to
 * Advance, which goes no further than the next knot and returns the time left, so a fast follower
 * still stops at the knots between. Arrive raises the events there, and TurnAtEnd acts once no
 * knot is left. _distance and _knot belong together: a set _knot means that this knot has been
 * reported, and Relocate clears it.
 */
#include "engine/spline/spline_follower.h"

#include <cmath>

#include "engine/core/time.h"
#include "engine/spline/spline.h"
#include "engine/world/transform.h"

namespace engine {
namespace {

/// Ends a frame on a looping path so short that time hardly passes on it.
constexpr int kMostKnotsInAFrame = 256;

}  // namespace

void SplineFollower::SetPath(Ref<Spline> path) {
    // Setting the same path again must not clear _knot, or an end already reported would be
    // reported again.
    if (path == _path) return;
    _path = path;
    Relocate(_distance);
}

float SplineFollower::Distance() const { return _path ? Clamp(_distance, 0.0f, _path->Length()) : _distance; }

void SplineFollower::SetDistance(float distance) {
    Relocate(distance);
    Refresh();
}

float SplineFollower::Progress() const { return _path ? InverseLerp(0, _path->Length(), _distance) : 0; }

void SplineFollower::SetProgress(float progress) { SetDistance(_path ? progress * _path->Length() : 0); }

void SplineFollower::Refresh() {
    if (!_path) return;
    Transform& transform = GetTransform();
    transform.SetPosition(_path->PositionAt(_distance));
    if (facing == SplineFacing::None) return;

    Vector3 heading = _path->TangentAt(_distance) * (IsForward() ? 1.0f : -1.0f);
    if (facing == SplineFacing::TravelUpright) heading.y = 0;
    // A vertical stretch leaves nothing of an upright heading, so the object keeps the way it
    // faced.
    if (SqrLength(heading) > 1e-6f) transform.SetForward(heading);
}

void SplineFollower::OnEnable() {
    if (rewindOnEnable) Relocate(0);
}

void SplineFollower::OnFrame() {
    float seconds = useRealTime ? Time::RealDelta() : Time::Delta();
    for (int i = 0; i < kMostKnotsInAFrame && seconds > 0 && speed > 0 && IsMoving(); ++i) seconds = Advance(seconds);
    if (IsMoving()) Refresh();
}

int SplineFollower::LastKnot() const { return IsForward() ? _path->KnotCount() - 1 : 0; }

int SplineFollower::NextKnot() const {
    const int step = IsForward() ? 1 : -1;
    // Counting on from a known knot also finds one that lies in the same place.
    if (_knot != kNoKnot && _knot < _path->KnotCount() && _path->KnotDistance(_knot) == _distance) {
        // Forward over four knots, knot 1 leads to 2, and knot 3 to none.
        return _knot == LastKnot() ? kNoKnot : _knot + step;
    }
    // Without a known knot the search starts behind the follower and skips the knot it stands on.
    // With knots at 0, 5 and 10 and a distance of 5, it finds 10. The last knot is returned
    // untested, so a follower placed on the end still arrives there.
    int knot = _path->KnotCount() - 1 - LastKnot();
    while (knot != LastKnot() && (_path->KnotDistance(knot) - _distance) * static_cast<float>(step) <= 0) knot += step;
    return knot;
}

float SplineFollower::Advance(float seconds) {
    if (_path->points.empty()) return 0;
    // The path may have become shorter since the last step.
    _distance = Distance();
    const int knot = NextKnot();
    if (knot == kNoKnot) {
        TurnAtEnd();
        return clamping == SplineClamping::Clamp ? 0 : seconds;
    }

    const float rate = speed * (speedUnit == SplineSpeedUnit::PathsPerSecond ? _path->Length() : 1);
    const float target = _path->KnotDistance(knot);
    const float gap = std::abs(target - _distance);
    _distance = MoveTowards(_distance, target, rate * seconds);
    if (_distance != target) {
        _knot = kNoKnot;
        return 0;
    }
    Arrive(knot);
    // With a gap of 3 at rate 10, 0.5 seconds leave 0.2. A gap of zero takes no time, and on a
    // path without length it would divide by zero.
    return gap > 0 ? seconds - gap / rate : seconds;
}

void SplineFollower::Arrive(int knot) {
    // Set before the events, so that a listener's Relocate shows as a changed _knot.
    _knot = knot;
    Refresh();
    const bool isEnd = knot == LastKnot();
    const SplineMoveEvent event{this, _path, _path->Knot(knot)};
    event.point->onReached.Raise(*this);
    onControlPointReached.Raise(event);
    // A listener that moved the follower away or switched it off has ended this pass; one that paused it has not.
    if (isEnd && _knot == knot && IsActiveAndEnabled()) onEndReached.Raise(event);
}

void SplineFollower::TurnAtEnd() {
    if (clamping == SplineClamping::Loop) Relocate(IsForward() ? 0 : _path->Length());
    // _knot stays set, so the way back begins with the knot before the end.
    if (clamping == SplineClamping::PingPong)
        direction = IsForward() ? SplineDirection::Backward : SplineDirection::Forward;
}

void SplineFollower::Relocate(float distance) {
    _distance = distance;
    _knot = kNoKnot;
}

}  // namespace engine
