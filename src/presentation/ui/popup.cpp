/*
 * Scales a popup's content between zero and its authored size while the overlay behind it fades.
 * Show and Hide follow one course: record the new state, settle a scale still running, switch the
 * optional panel, announce the start, fade the overlay, then finish at once or when the new tween
 * completes. OnCreate has to store the authored scale first, because both directions measure
 * against it.
 */
#include "presentation/ui/popup.h"

#include "engine/engine.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_tweens.h"
#include "presentation/audio/feedback_manager.h"

namespace game {

namespace tween = engine::tween;

void Popup::OnCreate() {
    // Set before the base call, which hides the popup right away under hideOnAwake; FadeOverlay
    // would skip the overlay if this were still false.
    _hasOverlay = overlay != nullptr;
    _initialScale = popupContent->GetTransform().LocalScale();
    ToggleablePanel::OnCreate();
}

bool Popup::IsPanelActive() const { return popupContent->GetObject().ActiveInHierarchy(); }

void Popup::Show(bool animated, bool withoutNotify) {
    engine::Transform& content = popupContent->GetTransform();
    SetIsShowing(true);
    content.GetObject().SetActive(true);
    tween::CompleteSilentlyOf(content);
    if (panel) panel->SetActive(true);
    Notify(onWillShow, withoutNotify);

    FadeOverlay(true, animated ? showDuration : 0);
    if (!animated) {
        content.SetLocalScale(_initialScale);  // An animated hide leaves it at zero.
        Notify(onDidShow, withoutNotify);
        return;
    }
    tween::Scale(content, _initialScale, showDuration)
        .From(engine::kZero)
        .Ease(showEase)
        .OnComplete(this, [this, withoutNotify] {
            // The haptic belongs to the animated path alone and plays even with withoutNotify,
            // which holds back just the event.
            FeedbackManager::Instance()->GenerateHaptic(platform::HapticPreset::Selection);
            Notify(onDidShow, withoutNotify);
        });
}

void Popup::Hide(bool animated, bool withoutNotify) {
    engine::Transform& content = popupContent->GetTransform();
    SetIsShowing(false);
    tween::CompleteSilentlyOf(content);
    if (panel) panel->SetActive(false);
    Notify(onWillHide, withoutNotify);

    FadeOverlay(false, animated ? hideDuration : 0);
    if (!animated) {
        FinishHiding(withoutNotify);
        return;
    }
    tween::Scale(content, engine::kZero, hideDuration)
        .From(_initialScale)
        .Ease(hideEase)
        .OnComplete(this, [this, withoutNotify] { FinishHiding(withoutNotify); });
}

void Popup::FinishHiding(bool withoutNotify) {
    // Deactivated before the event goes out, so that a listener asking IsPanelActive already gets
    // false.
    popupContent->GetObject().SetActive(false);
    Notify(onDidHide, withoutNotify);
}

void Popup::FadeOverlay(bool state, float duration) {
    if (!_hasOverlay) return;

    tween::KillOf(*overlay);
    // Needed in both directions, since a fade-out must still be drawn. The completion then leaves
    // the image on after a show and off after a hide.
    overlay->SetEnabled(true);
    // With showAlpha at 0.4, a show runs from 0 to 0.4 and a hide from 0.4 to 0, whatever alpha an
    // interrupted fade had reached.
    const engine::Tween fade = tween::Fade(*overlay, state ? showAlpha : 0, duration)
                                   .From(state ? 0 : showAlpha)
                                   .OnComplete(this, [this, state] { overlay->SetEnabled(state); });
    // Left to the next frame, a hidden popup would dim the screen and take touches for this one.
    if (duration <= 0) fade.Complete();
}

}  // namespace game
