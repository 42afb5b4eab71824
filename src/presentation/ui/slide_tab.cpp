/*
 * Slides a panel's content between a shown and a hidden position. Show activates the panel before
 * the content moves, while Hide leaves it active until FinishHiding, so the slide out stays
 * visible. Slides carry this component's object as their id, which lets a new transition kill the
 * one under way.
 */
#include "presentation/ui/slide_tab.h"

#include <utility>

#include "engine/engine.h"
#include "engine/ui/ui_rect.h"
#include "engine/ui/ui_tweens.h"

namespace game {

void SlideTab::OnCreate() {
    // Comes before the base call, which may hide the tab at once and then needs HidePosition.
    InitPositions();
    ToggleablePanel::OnCreate();
}

void SlideTab::InitPositions() {
    // A second run could take the content's hidden position for the shown one.
    if (std::exchange(_initialized, true)) return;
    if (!overrideShowPosition) showPosition = content->GetTransform().LocalPosition();
    // Showing at (0, 0) with a hidePosition of (300, 0) gives (-300, 0).
    _hidePosCache = showPosition - hidePosition;
}

void SlideTab::Show(bool animated, bool withoutNotify) {
    SetIsShowing(true);
    panel->SetActive(true);
    Notify(onWillShow, withoutNotify);
    if (animated) {
        SetLocationWithTween(showPosition, showEase, [this, withoutNotify] { Notify(onDidShow, withoutNotify); });
        return;
    }
    // A slide left running would go on moving the content away from the position set below.
    engine::tween::Kill(GetObject());
    Notify(onDidShow, withoutNotify);
    SetLocation(showPosition);
}

void SlideTab::Hide(bool animated, bool withoutNotify) {
    SetIsShowing(false);
    Notify(onWillHide, withoutNotify);
    if (animated) {
        SetLocationWithTween(HidePosition(), hideEase, [this, withoutNotify] { FinishHiding(withoutNotify); });
        return;
    }
    engine::tween::Kill(GetObject());
    FinishHiding(withoutNotify);
    SetLocation(HidePosition());
}

void SlideTab::FinishHiding(bool withoutNotify) {
    Notify(onDidHide, withoutNotify);
    HidePanelActivity();
}

void SlideTab::SetLocationWithTween(engine::Vector2 pos, engine::Ease ease, std::function<void()> onFinished) {
    engine::tween::Kill(GetObject());
    engine::tween::AnchoredMove(*content, pos, showDuration)
        .Ease(ease)
        .Id(GetObject())
        .OnComplete(this, std::move(onFinished));
}

void SlideTab::SetLocation(engine::Vector2 pos) { content->GetTransform().SetLocalPosition({pos, 0}); }

}  // namespace game
