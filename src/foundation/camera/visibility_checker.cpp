/*
 * Tests whether a transform's position, not its bounds, lands within the screen in pixels.
 */
#include "foundation/camera/visibility_checker.h"

#include "engine/core/screen.h"
#include "engine/engine.h"
#include "engine/render/camera.h"
#include "foundation/levels/level_references.h"
#include "presentation/camera/main_camera_controller.h"

namespace game::VisibilityChecker {

bool IsVisible(const engine::Transform& tr, const engine::Camera& camera) {
    const engine::Vector3 point = camera.WorldToScreenPoint(tr.Position());
    // The edges count as visible: on a screen 1920 wide, x at 0 or 1920 passes and -1 fails.
    return point.x >= 0 && point.x <= static_cast<float>(engine::Screen::Width()) && point.y >= 0 &&
           point.y <= static_cast<float>(engine::Screen::Height());
}

// Needs LevelReferences and its camera controller to be in place, as neither is checked.
bool IsVisible(const engine::Transform& tr) {
    return IsVisible(tr, *LevelReferences::Instance()->mainCameraController->mainCamera);
}

}  // namespace game::VisibilityChecker
