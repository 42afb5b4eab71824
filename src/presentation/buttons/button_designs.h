#pragma once

#include <memory>
#include <vector>

#include "engine/world/component.h"

namespace engine {
class Button;
class Image;
struct Sprite;
}  // namespace engine

// What changes about authored buttons with the remote switch for the new design. Each applies once, at the start.
namespace game {

/// The new design's sprite for one button, and the parts that it does without.
struct ButtonNewSpriteHandler {
    std::shared_ptr<engine::Sprite> sprite;
    engine::Ref<engine::Image> targetImage;
    std::vector<engine::Ref<engine::SceneObject>> destroyObjects;

    void LoadSprite(engine::Button& button) const;
};

class ButtonNewLayoutHandler : public engine::Component {
public:
    // Authored.
    float targetScale = 0.85f;
    /// Scaled in the new design.
    std::vector<engine::Ref<engine::Transform>> scaleTransforms;
    /// Removed in the old one.
    std::vector<engine::Ref<engine::SceneObject>> destroyObjects;

private:
    void OnStart() override;
};

/// Raises its object in the new design.
class ButtonNewLayoutOffsetAdder : public engine::Component {
public:
    // Authored.
    float shiftY = 50;

private:
    void OnStart() override;
};

/// Marks a group of buttons.
class ButtonDesignLayoutHandler : public engine::Component {};

}  // namespace game
