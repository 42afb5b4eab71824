/*
 * Chooses the screen's camera and converts points between world, viewport and pixels. HalfSizeAt
 * is the common base: the projection matrix and both viewport conversions take the view's size
 * from it, so what is drawn and what is picked agree. The screen conversions scale the viewport
 * ones by PixelSize, and a ray joins two of their results.
 */
#include "engine/render/camera.h"

#include <algorithm>
#include <cmath>
#include <glm/ext/matrix_clip_space.hpp>
#include <glm/ext/matrix_transform.hpp>

#include "engine/core/screen.h"
#include "engine/world/transform.h"

namespace engine {
namespace {

constexpr float kTiny = 1e-5f;

}  // namespace

Ref<Camera> Camera::Main() {
    Camera* main = nullptr;
    for (Camera* camera : ActiveList<Camera>::All()) {
        // The list is in joining order, so >= lets the later camera win a tie. With no match the
        // result is null.
        if (!camera->targetTexture && (!main || camera->order >= main->order)) main = camera;
    }
    return main;
}

Vector2 Camera::PixelSize() const {
    return targetTexture ? targetTexture->Size() : Vector2(Screen::Width(), Screen::Height());
}

float Camera::Aspect() const { return PixelSize().x / PixelSize().y; }

Matrix4 Camera::ViewMatrix() const {
    const Transform& eye = GetTransform();
    // The inverse of the camera's pose: points are moved by the negated position first, then
    // turned back. The conjugate is an inverse for unit quaternions only.
    return glm::translate(glm::mat4_cast(glm::conjugate(eye.Rotation())), -eye.Position());
}

Matrix4 Camera::ProjectionMatrix() const {
    const Vector2 half = HalfSizeAt(lens.nearClip);
    return orthographic ? glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, lens.nearClip, lens.farClip)
                        : glm::frustumLH_NO(-half.x, half.x, -half.y, half.y, lens.nearClip, lens.farClip);
}

Vector2 Camera::HalfSizeAt(float distance) const {
    const float halfAngle = glm::radians(std::clamp(lens.fieldOfView, 0.01f, 179.0f)) / 2.0f;
    float height = orthographic ? lens.orthographicSize : distance * std::tan(halfAngle);
    const float aspect = Aspect();
    // At aspect 0.5 with a narrowest of 1, the height doubles, so the width is 0.5 * 2 = 1 old
    // height, just as at aspect 1.
    if (aspect > 0 && aspect < narrowestAspect) height *= narrowestAspect / aspect;
    // Stops a division by zero height for a point level with the camera. Negative distances keep
    // their sign, so the viewport conversions still undo each other behind it.
    return Vector2(aspect, 1.0f) * (std::abs(height) < kTiny ? kTiny : height);
}

Vector3 Camera::WorldToViewportPoint(const Vector3& world) const {
    const Vector3 seen(ViewMatrix() * Vector4(world, 1.0f));
    return {Vector2(seen) / HalfSizeAt(seen.z) * 0.5f + 0.5f, seen.z};
}

Vector3 Camera::ViewportToWorldPoint(const Vector3& viewport) const {
    const Vector3 seen((Vector2(viewport) * 2.0f - 1.0f) * HalfSizeAt(viewport.z), viewport.z);
    return GetTransform().Position() + GetTransform().Rotation() * seen;
}

Vector3 Camera::WorldToScreenPoint(const Vector3& world) const {
    return WorldToViewportPoint(world) * Vector3(PixelSize(), 1.0f);
}

Vector3 Camera::ScreenToWorldPoint(const Vector3& screen) const {
    return ViewportToWorldPoint(screen / Vector3(PixelSize(), 1.0f));
}

Ray Camera::ScreenPointToRay(const Vector2& screen) const {
    const Vector3 origin = ScreenToWorldPoint({screen, lens.nearClip});
    return {origin, glm::normalize(ScreenToWorldPoint({screen, lens.farClip}) - origin)};
}

void Camera::OnEnable() { _listing.Set(this, true); }
void Camera::OnDisable() { _listing.Set(this, false); }

}  // namespace engine
