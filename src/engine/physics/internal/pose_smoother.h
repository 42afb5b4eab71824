#pragma once

#include "engine/world/transform.h"

namespace engine::physics {

/// Shows an object part of the way through what the last physics step did to it. The smoothed pose holds from
/// OnAfterFrame to the frame's end, so cameras and drawing see it and the game's logic does not.
class PoseSmoother {
public:
    explicit PoseSmoother(Transform& transform);

    void BeginStep() { _stepStart = Read(); }
    void EndStep();

    /// `blend` runs from 0 (the step's start) to 1 (its end).
    void Show(float blend);
    void Restore();

private:
    struct Pose {
        Vector3 position;
        Quaternion rotation;
        Handle parent;

        bool operator==(const Pose&) const = default;
    };

    Pose Read() const;

    Transform& _transform;
    Pose _stepStart;
    Pose _from;
    Pose _to;
    Pose _true;
    Pose _shown;
    bool _isShowing = false;
};

}  // namespace engine::physics
