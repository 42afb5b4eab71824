#pragma once

#include "engine/world/component.h"

namespace engine {
class VirtualCamera;
}

namespace game {

/// Keeps what its virtual camera sees across on screens narrower than `narrowestAspect`: there it widens the field of
/// view, so that they see as far to either side as that screen does, and more above and below. On screens as wide or
/// wider it leaves the lens as it was authored.
class ViewWidthKeeper : public engine::Component {
public:
    // Authored.
    /// Width over height of the narrowest screen that the view is framed for.
    float narrowestAspect = 9.0f / 16.0f;

    /// The vertical field of view, in degrees, that gives a screen of `aspect` the width of view that one of
    /// `narrowestAspect` has with `fieldOfView`.
    static float FieldOfViewFor(float fieldOfView, float narrowestAspect, float aspect);

private:
    void OnStart() override;
    void OnFrame() override;

    engine::Ref<engine::VirtualCamera> _camera;
    float _authoredFieldOfView = 0;
};

}  // namespace game
