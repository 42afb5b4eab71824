/*
 * Recomputes the lens each frame from the field of view stored at start, not from the last result,
 * so the widening does not build up.
 */
#include "presentation/camera/view_width_keeper.h"

#include <algorithm>
#include <cmath>

#include "engine/camera/virtual_camera.h"
#include "engine/core/screen.h"
#include "engine/engine.h"
#include "engine/math/math.h"

namespace game {

float ViewWidthKeeper::FieldOfViewFor(float fieldOfView, float narrowestAspect, float aspect) {
    if (aspect <= 0 || aspect >= narrowestAspect) return fieldOfView;
    // For 60 degrees framed at 0.5625, half the width is 0.577 * 0.5625 = 0.325; at an aspect of
    // 0.45 that needs about 71.6 degrees.
    const float halfWidth = std::tan(fieldOfView * engine::kDegreesToRadians / 2) * narrowestAspect;
    return std::max(fieldOfView, 2 * std::atan(halfWidth / aspect) * engine::kRadiansToDegrees);
}

void ViewWidthKeeper::OnStart() {
    _camera = GetComponent<engine::VirtualCamera>();
    if (_camera) _authoredFieldOfView = _camera->lens.fieldOfView;
}

void ViewWidthKeeper::OnFrame() {
    if (_camera)
        _camera->lens.fieldOfView = FieldOfViewFor(_authoredFieldOfView, narrowestAspect, engine::Screen::Aspect());
}

}  // namespace game
