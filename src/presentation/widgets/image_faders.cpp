/*
 * Drives image alpha in two ways: by timed fades between two states, and by a target's vertical
 * distance from an anchor, measured each frame.
 */
#include "presentation/widgets/image_faders.h"

#include "engine/engine.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_tweens.h"

namespace game {

void BasicImageFader::SetStatusInstant(bool isFaded) {
    engine::tween::Kill(GetObject());  // A fade that is still running would undo this.
    image->SetAlpha(isFaded ? 0 : value);
    image->SetEnabled(!isFaded);
    _isFaded = isFaded;
}

void BasicImageFader::SetPanelFaded(bool state, float fadeDuration) {
    // _isFaded changes as a fade starts, so repeating a request midway doesn't restart it.
    if (state == _isFaded) return;

    engine::tween::Kill(GetObject());
    _isFaded = state;
    // Enabled before fading in so that the fade is seen; a fade-out disables the image on
    // completion.
    if (!state) image->SetEnabled(true);
    engine::tween::Fade(*image, state ? 0 : value, fadeDuration)
        .Ease(engine::Ease::Linear)
        .Id(GetObject())
        .OnComplete(this, [this, state] { image->SetEnabled(!state); });
}

void TargetDistanceImageFader::OnFrame() {
    const float distance = std::abs(target->Position().y - anchor->Position().y);
    // At an offset of 100, a distance of 25 gives 0.25. The first case also keeps an offset of 0
    // from dividing.
    value = distance >= distanceOffset ? 1 : engine::Clamp01(distance / distanceOffset);
    for (const auto& image : images) image->SetAlpha(value);
}

}  // namespace game
