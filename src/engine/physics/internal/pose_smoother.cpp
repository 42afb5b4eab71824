#include "engine/physics/internal/pose_smoother.h"

namespace engine::physics {
namespace {

/// A longer move in one step is a warp, and is shown as one.
constexpr float kLongestStride = 1.0f;

}  // namespace

PoseSmoother::PoseSmoother(Transform& transform)
    : _transform(transform), _stepStart(Read()), _from(_stepStart), _to(_stepStart) {}

void PoseSmoother::EndStep() {
    _from = _stepStart;
    _to = Read();
}

void PoseSmoother::Show(float blend) {
    if (_from == _to) return;
    _true = Read();
    if (_from.parent != _true.parent || _to.parent != _true.parent) return;
    if (Distance(_from.position, _to.position) > kLongestStride) return;

    // Whatever has been set since the step is shown as it was set.
    Vector3 position = _true.position;
    for (int axis = 0; axis < 3; ++axis) {
        if (std::abs(position[axis] - _to.position[axis]) > 1e-4f) continue;
        position[axis] = Lerp(_from.position[axis], _to.position[axis], blend);
    }
    _transform.SetLocalPosition(position);
    if (_true.rotation == _to.rotation && _from.rotation != _to.rotation) {
        _transform.SetLocalRotation(Slerp(_from.rotation, _to.rotation, blend));
    }
    _shown = Read();
    _isShowing = true;
}

void PoseSmoother::Restore() {
    if (!_isShowing) return;
    _isShowing = false;

    const Pose now = Read();
    if (now.parent != _shown.parent) return;
    if (now.position == _shown.position) _transform.SetLocalPosition(_true.position);
    if (now.rotation == _shown.rotation) _transform.SetLocalRotation(_true.rotation);
    // Setting a rotation rounds it, which must not pass for someone else's change in the next frame.
    if (now.rotation == _shown.rotation && _true.rotation == _to.rotation) _to.rotation = _transform.LocalRotation();
}

PoseSmoother::Pose PoseSmoother::Read() const {
    return {_transform.LocalPosition(), _transform.LocalRotation(), _transform.Parent().GetHandle()};
}

}  // namespace engine::physics
