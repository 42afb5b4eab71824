#pragma once

#include "engine/core/ref.h"

namespace engine {
class CanvasGroup;
}

namespace game {

/// A component whose canvas group fades in and out. Only the alpha changes.
class ICanvasFader {
public:
    virtual ~ICanvasFader() = default;

    engine::Ref<engine::CanvasGroup> canvasGroup;
    /// Follows the last fade from the moment it starts, after its delay.
    bool isShowing = false;
    bool inAnimation = false;

    /// The id of this fader's tweens.
    virtual int GetId() const = 0;
    virtual void InitFader() = 0;

    void SetActivity(bool state, float fadeDuration, float delay);

protected:
    void UnFadePanel(float fadeDuration, float delay) { Fade(true, fadeDuration, delay); }
    void FadePanel(float fadeDuration, float delay) { Fade(false, fadeDuration, delay); }

private:
    void Fade(bool show, float fadeDuration, float delay);
};

}  // namespace game
