/*
 * Shows and hides a panel by setting or tweening its uniform scale between 0 and 1. The showing
 * state flips at the start of a change, so during an animated hide it is already false while the
 * panel can still be seen.
 */
#include "shop/rewards/world/scale_display.h"

#include "engine/world/scene_object.h"
#include "engine/world/transform.h"

namespace game {

void ScaleDisplay::Show(bool animated, bool withoutNotify) {
    SetIsShowing(true);
    // Switched on before it grows, as a finished hide leaves it off.
    if (panel) panel->SetActive(true);
    Notify(onWillShow, withoutNotify);
    if (!animated) {
        Notify(onDidShow, withoutNotify);
        SetScale(1);
        return;
    }
    SetScaleWithTween(0, 1, showEase, [this, withoutNotify] { Notify(onDidShow, withoutNotify); });
}

void ScaleDisplay::Hide(bool animated, bool withoutNotify) {
    SetIsShowing(false);
    Notify(onWillHide, withoutNotify);
    if (!animated) {
        Notify(onDidHide, withoutNotify);
        SetScale(0);
        if (panel) panel->SetActive(false);
        return;
    }
    SetScaleWithTween(1, 0, hideEase, [this, withoutNotify] {
        Notify(onDidHide, withoutNotify);
        // Switched off only when the shrinking is over, or the shrinking would not be seen.
        if (panel) panel->SetActive(false);
    });
}

// Tagged with this display's handle, so that a new turn cuts the last one short.
void ScaleDisplay::SetScaleWithTween(float from, float to, engine::Ease ease, std::function<void()> onFinished) {
    const engine::TweenId id(InstanceId());
    engine::tween::Kill(id);
    if (!panel) {
        // With nothing to scale the change counts as finished at once, so the closing notification
        // still comes.
        if (onFinished) onFinished();
        return;
    }
    SetScale(from);
    engine::tween::Scale(panel->GetTransform(), to, showDuration)
        .Ease(ease)
        .Id(id)
        .Target(*this)
        .OnComplete(this, std::move(onFinished));
}

void ScaleDisplay::SetScale(float value) {
    if (panel) panel->GetTransform().SetLocalScale({value, value, value});
}

}  // namespace game
