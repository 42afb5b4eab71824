#pragma once

#include <memory>

#include "engine/math/color.h"
#include "presentation/effects/effects_container.h"

namespace engine {
class CanvasGroup;
class Image;
class Label;
struct Sprite;
}  // namespace engine

// Effects on images, labels and canvas groups.
namespace game {

class ImageAlphaEffect : public BaseAnimationEffect {
public:
    // Authored.
    engine::Ref<engine::Image> image;

    void PlayEffect() override;
    void ResetEffect() override;
};

/// Fades to `value` in both directions; a reset then switches the image off.
class ImageFadeEffect : public BaseAnimationEffect {
public:
    // Authored.
    float value = 0;
    float duration = 0;
    engine::Ref<engine::Image> target;

    void PlayEffect() override;
    void ResetEffect() override;
};

class SpriteChangeEffect : public BaseAnimationEffect {
public:
    // Authored.
    engine::Ref<engine::Image> image;
    std::shared_ptr<engine::Sprite> enabledSprite, disabledSprite;

    void PlayEffect() override;
    void ResetEffect() override;
};

class TextColorEffect : public BaseAnimationEffect {
public:
    // Authored.
    engine::Ref<engine::Label> text;
    float duration = 0;
    bool animated = false;
    engine::Color enabledColor, disabledColor;

    void PlayEffect() override { SetColor(true); }
    void ResetEffect() override { SetColor(false); }
    void SetAnimated(bool state) override { animated = state; }
    void SetColor(bool state);
};

/// Shows or hides a canvas group. It starts and stops taking touches at once, also while it fades.
class CanvasGroupEffect : public BaseAnimationEffect {
public:
    // Authored.
    engine::Ref<engine::CanvasGroup> canvasGroup;
    bool animated = false;
    float duration = 0.4f;

    void PlayEffect() override { SetState(true); }
    void ResetEffect() override { SetState(false); }
    void SetAnimated(bool state) override { animated = state; }

private:
    void SetState(bool state);
};

}  // namespace game
