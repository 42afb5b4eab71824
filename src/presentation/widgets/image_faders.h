#pragma once

#include <vector>

#include "engine/world/component.h"

namespace engine {
class Image;
}

namespace game {

/// Fades an image out and in. It is disabled while faded out, and so lets touches through.
class BasicImageFader : public engine::Component {
public:
    // Authored.
    engine::Ref<engine::Image> image;
    float value = 0.5f;  ///< Its alpha when shown.

    bool IsFaded() const { return _isFaded; }
    void SetStatusInstant(bool isFaded);
    /// Acts only on a change.
    void SetPanelFaded(bool state, float fadeDuration);

private:
    bool _isFaded = false;
};

/// Fades images away as a target comes level with an anchor.
class TargetDistanceImageFader : public engine::Component {
public:
    // Authored.
    /// From this difference in height on they are opaque.
    float distanceOffset = 100;
    engine::Ref<engine::Transform> target;
    engine::Ref<engine::Transform> anchor;
    std::vector<engine::Ref<engine::Image>> images;

    /// The alpha set last.
    float value = 0;

private:
    void OnFrame() override;
};

}  // namespace game
