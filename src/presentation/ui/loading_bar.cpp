/*
 * Sets a fill amount at once or through a tween, which is returned to the caller and also kept for
 * KillTween. The fill starts empty, and Show switches the content without changing it.
 */
#include "presentation/ui/loading_bar.h"

#include "engine/ui/image.h"
#include "engine/ui/ui_tweens.h"
#include "engine/world/scene_object.h"

namespace KelvoStudio::UIElements {

void LoadingBar::OnCreate() {
    KillTween();
    fillImage->SetFillAmount(0);
}

engine::Tween LoadingBar::ChangeProgressBar(float progress, float duration) {
    if (duration == 0) {
        fillImage->SetFillAmount(progress);
        return {};
    }
    _tween = engine::tween::FillAmount(*fillImage, progress, duration);
    return _tween;
}

void LoadingBar::Show(bool isShow) { content->SetActive(isShow); }

}  // namespace KelvoStudio::UIElements
