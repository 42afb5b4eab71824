/*
 * Drives an image's fill directly or through a tween, and keeps the intended ratio in
 * currentAmount so that relative changes can build on it. The tweened calls all end in TweenTo,
 * which clamps the target to 0..1 and tags the tween with this object, the same key KillProcess
 * uses to stop it.
 */
#include "foundation/bars/fill_bar_controller.h"

#include "engine/engine.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_tweens.h"

namespace game {

float FillBarController::FillAmount() const { return fillImage->FillAmount(); }

void FillBarController::SetFillAmount(float ratio) {
    currentAmount = ratio;
    // The ratio is squeezed between the margins: with minMax 0.1, ratio 0 fills 0.1, 0.5 fills 0.5
    // and 1 fills 0.9.
    fillImage->SetFillAmount(engine::Lerp(minMax, 1 - minMax, ratio));
}

void FillBarController::SetFillAmount(float min, float max) {
    currentAmount = engine::Clamp01(min / max);
    fillImage->SetFillAmount(currentAmount);
}

void FillBarController::SetFillAmountWithTween(float ratio, float duration) { TweenTo(ratio, duration); }

void FillBarController::SetFillAmountWithTween(float ratio, float duration, std::function<void()> onComplete,
                                               std::function<void()> onUpdate) {
    TweenTo(ratio, duration).Ease(engine::Ease::Linear).OnUpdate(std::move(onUpdate)).OnComplete(std::move(onComplete));
}

void FillBarController::SetFillAmountWithTween(float min, float max, float duration) { TweenTo(min / max, duration); }
void FillBarController::AddFillAmountWithTween(float ratio, float duration) {
    // The sum is stored before the tween runs, so a second call midway adds to the target, not to
    // the fill on screen.
    TweenTo(currentAmount += ratio, duration);
}
void FillBarController::ClearFillAmountWithTween(float ratio, float duration) {
    TweenTo(currentAmount -= ratio, duration);
}

void FillBarController::KillProcess() { engine::tween::Kill(GetObject()); }

void FillBarController::SetBackground(std::shared_ptr<engine::Sprite> picture) {
    background->SetSprite(std::move(picture));
}

engine::Tween FillBarController::TweenTo(float ratio, float duration) {
    KillProcess();
    return engine::tween::FillAmount(*fillImage, engine::Clamp01(ratio), duration).Id(GetObject());
}

}  // namespace game
