#pragma once

#include <functional>

#include "engine/tween/tween.h"
#include "engine/world/component.h"

namespace engine {
class Image;
}

namespace game {

/// Fades the whole screen to black and back, and keeps touches away meanwhile.
class ScreenFader : public engine::Component {
public:
    using Callback = std::function<void()>;

    /// A blink or a fade-in has reached full black.
    inline static engine::Event<> OnPanelFaded;

    // Authored.
    engine::Ref<engine::Image> fadeImage;

    /// To black, where `onShow` runs, and back. Ignored while any fade runs.
    void Blink(float fadeDuration, Callback onShow = {});
    /// To black, and stays there. Replaces a running fade.
    void BlinkIn(float duration, Callback onShow = {});
    /// From black to clear. Replaces a running fade.
    void BlinkOut(float duration, Callback onShow = {});
    void SetActivity(bool state);

private:
    engine::Tween Fade(float from, float to, float duration);
    engine::Tween Replace(float from, float to, float duration);
    void EndFade(const Callback& onShow);

    bool _processing = false;
};

}  // namespace game
