#pragma once

#include "engine/math/color.h"
#include "engine/math/math.h"
#include "engine/math/shapes.h"
#include "engine/render/active_list.h"
#include "engine/render/texture.h"
#include "engine/world/component.h"
#include "engine/world/layers.h"

namespace engine {

struct Lens {
    float fieldOfView = 60.0f;      ///< Vertical, in degrees.
    float orthographicSize = 5.0f;  ///< Half the height that is seen.
    float nearClip = 0.3f;
    float farClip = 300.0f;
};

/// Looks along its object's +Z and draws what it sees to the screen, or into a texture.
/// Screen points are pixels from the bottom left, viewport points run from 0 to 1; the z of both is the distance
/// in front of the camera.
class Camera : public Component {
public:
    Camera() { executionOrder = kEngineOrder; }

    // Authored.
    Lens lens;
    bool orthographic = false;
    LayerMask cullingMask = LayerMask::All();
    bool showSky = true;  ///< Otherwise the background shows, as it always does in a texture.
    Color background = kClear;
    TexturePtr targetTexture;
    int order = 0;
    /// Width over height of the narrowest screen that the lens is chosen for; 0 for none. On a narrower one the view
    /// widens to see as far to either side as that screen does, and more above and below.
    float narrowestAspect = 0;

    /// The camera that fills the screen: of the enabled ones without a texture, the highest in order, then the latest.
    static Ref<Camera> Main();

    Vector2 PixelSize() const;
    float Aspect() const;
    Matrix4 ViewMatrix() const;
    Matrix4 ProjectionMatrix() const;
    /// Half the width and height of what is seen at a distance.
    Vector2 HalfSizeAt(float distance) const;

    Vector3 WorldToViewportPoint(const Vector3& world) const;
    Vector3 ViewportToWorldPoint(const Vector3& viewport) const;
    Vector3 WorldToScreenPoint(const Vector3& world) const;
    Vector3 ScreenToWorldPoint(const Vector3& screen) const;
    /// From the near plane into the scene.
    Ray ScreenPointToRay(const Vector2& screen) const;

private:
    void OnEnable() override;
    void OnDisable() override;

    ActiveList<Camera> _listing;
};

}  // namespace engine
