#pragma once

namespace engine {
class Camera;
class Transform;
}  // namespace engine

namespace game::VisibilityChecker {

/// Whether the point projects onto the screen. Depth is not tested, so a point behind the camera can count.
bool IsVisible(const engine::Transform& tr, const engine::Camera& camera);
/// With the level's main camera.
bool IsVisible(const engine::Transform& tr);

}  // namespace game::VisibilityChecker
