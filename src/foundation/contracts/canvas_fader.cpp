/*
 * Fades a canvas group's alpha to 1 or 0, with one tween at a time under the fader's id.
 */
#include "foundation/contracts/canvas_fader.h"

#include "engine/engine.h"
#include "engine/ui/ui_component.h"
#include "engine/ui/ui_tweens.h"

namespace game {

void ICanvasFader::SetActivity(bool state, float fadeDuration, float delay) {
    // Also drops a fade still waiting out its delay, which would otherwise start later and pull
    // the alpha back.
    engine::tween::Kill(GetId());
    state ? UnFadePanel(fadeDuration, delay) : FadePanel(fadeDuration, delay);
}

void ICanvasFader::Fade(bool show, float fadeDuration, float delay) {
    // The interface is not an engine object, so the cast finds the implementing one to own the
    // callbacks.
    const auto* owner = dynamic_cast<const engine::Object*>(this);
    const auto begin = [this, show] {
        isShowing = show;
        inAnimation = true;
    };
    engine::tween::Fade(*canvasGroup, show ? 1 : 0, fadeDuration)
        .Ease(engine::Ease::Linear)
        .Delay(delay)
        .Id(GetId())
        .OnStart(owner, begin)
        .OnComplete(owner, [this] { inAnimation = false; });
}

}  // namespace game
