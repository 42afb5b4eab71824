#pragma once

#include "engine/world/component.h"

namespace engine {

class Spline;
class SplineFollower;
class SplinePoint;

enum class SplineDirection { Forward, Backward };

/// What a follower does at the end of its path.
enum class SplineClamping { Clamp, Loop, PingPong };

enum class SplineSpeedUnit { UnitsPerSecond, PathsPerSecond };

/// How a follower turns its object: not at all, the way it travels, or that way but staying upright.
enum class SplineFacing { None, Travel, TravelUpright };

struct SplineMoveEvent {
    Ref<SplineFollower> follower;
    Ref<Spline> spline;
    /// The control point reached; at the end of the path, the point that it ends with.
    Ref<SplinePoint> point;
};

/// Carries its object along a spline while it is enabled and playing.
///
/// A control point is reported when the follower arrives at it, not when it sets off from it, and none is skipped
/// at any speed. Listeners find the follower exactly on the point, and may pause it, move it or give it another path.
class SplineFollower : public Component {
public:
    Event<const SplineMoveEvent&> onControlPointReached;
    /// Once for each arrival at the end, after the last control point's event.
    Event<const SplineMoveEvent&> onEndReached;

    /// Never negative: `direction` says which way.
    float speed = 0;
    SplineSpeedUnit speedUnit = SplineSpeedUnit::UnitsPerSecond;
    SplineDirection direction = SplineDirection::Forward;
    SplineClamping clamping = SplineClamping::Clamp;
    SplineFacing facing = SplineFacing::TravelUpright;
    /// Goes back to the start whenever it is enabled, as a pooled object should.
    bool rewindOnEnable = false;
    bool useRealTime = false;

    Ref<Spline> Path() const { return _path; }
    /// Keeps the distance. The object moves at the next frame or Refresh.
    void SetPath(Ref<Spline> path);

    /// World units from the path's first point. Setting it reports no points and moves the object at once.
    float Distance() const;
    void SetDistance(float distance);
    /// The distance as a share of the path's length.
    float Progress() const;
    void SetProgress(float progress);

    /// It plays from the outset; pause it while authoring if it should wait. It still plays while held at the end.
    bool IsPlaying() const { return _playing; }
    void Play() { _playing = true; }
    void Pause() { _playing = false; }

    /// Puts the object where the follower is on its path, also while paused or disabled.
    void Refresh();

private:
    void OnEnable() override;
    void OnFrame() override;

    bool IsMoving() const { return _playing && _path && IsActiveAndEnabled(); }
    bool IsForward() const { return direction == SplineDirection::Forward; }
    int LastKnot() const;
    int NextKnot() const;
    /// Moves on to the next control point at most, and answers the seconds left over.
    float Advance(float seconds);
    void Arrive(int knot);
    void TurnAtEnd();
    void Relocate(float distance);

    static constexpr int kNoKnot = -1;

    Ref<Spline> _path;
    float _distance = 0;
    /// The knot that it stands on and has reported.
    int _knot = kNoKnot;
    bool _playing = true;
};

}  // namespace engine
