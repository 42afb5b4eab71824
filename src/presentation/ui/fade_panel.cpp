/*
 * Shows and hides a panel by fading its canvas group, or at once without animation. Show and Hide
 * record the new state first, then go through SetAlpha or SetActivityInstant. Both of these kill
 * the running fade, so the latest request wins.
 */
#include "presentation/ui/fade_panel.h"

#include "engine/engine.h"
#include "engine/ui/ui_component.h"
#include "engine/ui/ui_tweens.h"

namespace game {

void FadePanel::Show(bool animated, bool withoutNotify) {
    SetIsShowing(true);
    panel->SetActive(true);
    if (!animated) {
        SetActivityInstant(true);
        return;
    }
    // Touches are taken from the start of the fade in, and refused from the start of the fade out.
    SetCanvasGroupState(true);
    SetAlpha(
        1, hideDuration, [this, withoutNotify] { Notify(onWillShow, withoutNotify); },
        [this, withoutNotify] { Notify(onDidShow, withoutNotify); });
}

void FadePanel::Hide(bool animated, bool withoutNotify) {
    SetIsShowing(false);
    if (!animated) {
        HidePanelActivity();
        SetActivityInstant(false);
        return;
    }
    const auto onStart = [this, withoutNotify] {
        Notify(onWillHide, withoutNotify);
        SetCanvasGroupState(false);
    };
    SetAlpha(0, hideDuration, onStart, [this, withoutNotify] {
        // Left to the end of the fade, as a panel put away sooner would not be seen fading.
        HidePanelActivity();
        Notify(onDidHide, withoutNotify);
    });
}

void FadePanel::SetAlpha(float value, float duration, std::function<void()> onStart, std::function<void()> onComplete) {
    engine::tween::Kill(GetObject());
    engine::tween::Fade(*canvasGroup, value, duration)
        .Ease(engine::Ease::Linear)
        .Id(GetObject())
        .OnStart(this, std::move(onStart))
        .OnComplete(this, std::move(onComplete));
}

void FadePanel::SetActivityInstant(bool state) {
    engine::tween::Kill(GetObject());  // A fade left running would undo this.
    canvasGroup->SetAlpha(state ? 1 : 0);
    SetCanvasGroupState(state);
}

void FadePanel::SetCanvasGroupState(bool state) {
    canvasGroup->SetInteractable(state);
    canvasGroup->SetBlocksTouches(state);
}

}  // namespace game
