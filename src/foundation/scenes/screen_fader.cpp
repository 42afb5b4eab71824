/*
 * Runs screen fades by tweening the alpha of one image, with one flag marking a fade in progress.
 * A blink gives way to a running fade, while the one-way fades kill it and take over. Each fade
 * blocks touches from its start until its end is reached, where the caller's callback runs.
 */
#include "foundation/scenes/screen_fader.h"

#include "engine/ui/image.h"
#include "engine/ui/ui_tweens.h"
#include "engine/world/scene_object.h"

namespace game {

void ScreenFader::Blink(float fadeDuration, Callback onShow) {
    if (_processing) return;

    SetActivity(true);
    // The flag stays set through both halves, so a second blink is refused until the screen is
    // clear again. Touches return already at full black.
    Fade(0, 1, fadeDuration).OnComplete(this, [this, fadeDuration, onShow] {
        EndFade(onShow);
        Fade(1, 0, fadeDuration).OnComplete(this, [this] { _processing = false; });
        OnPanelFaded.Raise();
    });
}

void ScreenFader::BlinkIn(float duration, Callback onShow) {
    Replace(0, 1, duration).OnComplete(this, [this, onShow] {
        EndFade(onShow);
        _processing = false;
        OnPanelFaded.Raise();
    });
}

void ScreenFader::BlinkOut(float duration, Callback onShow) {
    Replace(1, 0, duration).OnComplete(this, [this, onShow] {
        EndFade(onShow);
        _processing = false;
    });
}

void ScreenFader::SetActivity(bool state) {
    _processing = state;
    fadeImage->blocksTouches = state;
}

engine::Tween ScreenFader::Fade(float from, float to, float duration) {
    return engine::tween::Fade(*fadeImage, to, duration).From(from).Id(GetObject());
}

engine::Tween ScreenFader::Replace(float from, float to, float duration) {
    SetActivity(true);
    // Two tweens on one image would fight over its alpha.
    engine::tween::KillOf(*fadeImage);
    return Fade(from, to, duration);
}

void ScreenFader::EndFade(const Callback& onShow) {
    fadeImage->blocksTouches = false;
    // The fader outlives the callers, and one of them failing must not leave the screen black.
    if (onShow) engine::Guarded(this, onShow);
}

}  // namespace game
