/*
 * Switches images, labels and canvas groups between two looks, at once or with a tween. Effects
 * that tween first end the running one, so that an older change cannot overwrite a newer one.
 */
#include "presentation/effects/ui_effects.h"

#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_tweens.h"
#include "engine/world/scene_object.h"

namespace game {

namespace tween = engine::tween;

void ImageAlphaEffect::PlayEffect() { image->SetAlpha(1); }
void ImageAlphaEffect::ResetEffect() { image->SetAlpha(0); }

void ImageFadeEffect::PlayEffect() {
    // A reset fade left running would switch the image off when it completes, even though it has
    // been played again.
    tween::KillOf(*target);
    // An image that was off fades in from 0; one still visible goes on from its present alpha.
    if (!target->Enabled()) target->SetAlpha(0);
    target->SetEnabled(true);
    tween::Fade(*target, value, duration);
}

void ImageFadeEffect::ResetEffect() {
    tween::KillOf(*target);
    tween::Fade(*target, value, duration).OnComplete([image = target] { image->SetEnabled(false); });
}

void SpriteChangeEffect::PlayEffect() { image->SetSprite(enabledSprite); }
void SpriteChangeEffect::ResetEffect() { image->SetSprite(disabledSprite); }

void TextColorEffect::SetColor(bool state) {
    const engine::Color color = state ? enabledColor : disabledColor;
    tween::CompleteSilentlyOf(*text);
    if (animated) {
        tween::Tint(*text, color, duration).Ease(engine::Ease::Linear);
    } else {
        text->SetColor(color);
    }
}

void CanvasGroupEffect::SetState(bool state) {
    const float alpha = state ? 1 : 0;
    // Needed without animation too, or a running fade would overwrite the alpha set directly
    // below.
    tween::Kill(GetObject());
    if (animated) {
        tween::Fade(*canvasGroup, alpha, duration).Ease(engine::Ease::Linear).Id(GetObject());
    } else {
        canvasGroup->SetAlpha(alpha);
    }
    canvasGroup->SetInteractable(state);
    canvasGroup->SetBlocksTouches(state);
}

}  // namespace game
