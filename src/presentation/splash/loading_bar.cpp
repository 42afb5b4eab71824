/*
 * Runs the fill down to zero with a tween and moves two parts along with it. Each update stores
 * the fill amount in `_currentProgress` and places the parts from it.
 */
#include "presentation/splash/loading_bar.h"

#include "engine/ui/image.h"
#include "engine/ui/ui_tweens.h"
#include "foundation/extensions/vector_extensions.h"
#include "foundation/scenes/scene_loader.h"
#include "foundation/scenes/splash_canvas.h"

namespace game {
namespace {

void SetLocalX(engine::Transform& transform, float x) {
    transform.SetLocalPosition(VectorExtensions::WithX(transform.LocalPosition(), x));
}

}  // namespace

void LoadingBar::UnFillFrom(float value, float duration, std::function<void()> onComplete) {
    // SetHandlePosition scales by this width, so it is read before the tween starts.
    _progressImageWidth = fillReact->Width();
    fillImage->SetFillAmount(value);

    engine::tween::FillAmount(*fillImage, 0, duration)
        .OnStart(this, [this] { SetHandlePosition(_currentProgress); })
        .OnUpdate(this, [this] { SetHandlePosition(_currentProgress = fillImage->FillAmount()); })
        .OnComplete(this, [onComplete] {
            SceneLoader::Instance()->splash->OnLoadingBarComplete();
            if (onComplete) onComplete();
        });
}

void LoadingBar::SetHandlePosition(float progress) {
    // At a width of 400, progress 1 gives -599 and progress 0 gives -199: the edge moves right by
    // one full width as the bar empties.
    const float edge = 1 - _progressImageWidth * (progress + 0.5f);
    SetLocalX(icon->GetTransform(), edge + offset);
    SetLocalX(fillPart->GetTransform(), edge + offsetFillPart);
}

}  // namespace game
