/*
 * Moves a row of cards along its targets in an endless round. Each time the timer finishes, the
 * first card goes to the back of the list and leaves towards `end`, the others shift up, a new one
 * enters and the timer starts again.
 */
#include "presentation/panels/layout_panel_displayer.h"

#include <algorithm>

#include "engine/engine.h"
#include "foundation/extensions/transform_extensions.h"
#include "foundation/timers/timer_element.h"
#include "presentation/ui/toggleable_panel.h"

namespace game {

void PanelDisplayContainer::SetLocation(bool state, engine::Transform& point) {
    engine::tween::KillOf(GetTransform());  // A shift left running would carry it off again.
    TransformExtensions::FitTo(GetTransform(), point);
    panel->ForceSetActivity(state, false, true);
}

void PanelDisplayContainer::MoveTo(engine::Transform& point, float duration, std::function<void()> onComplete) {
    engine::tween::CompleteSilentlyOf(GetTransform());
    // Comes before the move, whose local zero then means the new point.
    GetTransform().SetParent(&point);
    engine::tween::LocalMove(GetTransform(), engine::kZero, duration)
        .Ease(engine::Ease::Linear)
        .OnComplete(this, std::move(onComplete));
}

void PanelDisplayContainer::SetActivity(bool state, bool animated) { panel->SetActivity(state, animated); }

void PanelDisplayContainer::FinishEffect(engine::Transform& startPoint, engine::Transform& endPoint, float duration) {
    SetActivity(false, true);
    MoveTo(endPoint, duration, [this, waitAt = engine::Ref<engine::Transform>(startPoint)] {
        // Back at the start, the hidden card is ready for its next turn.
        TransformExtensions::FitTo(GetTransform(), *waitAt);
    });
}

void LayoutPanelDisplayer::OnEnable() {
    StartTimer();
    for (int i = 0; i < std::ssize(imageDisplayContainer); ++i) {
        const bool hasSlot = i < showCount;
        imageDisplayContainer[i]->SetLocation(hasSlot, hasSlot ? *targets.at(i) : *start);
    }
}

void LayoutPanelDisplayer::OnStart() { taskTimer->onTimerFinished.Add(this, &LayoutPanelDisplayer::OnTimerFinished); }

void LayoutPanelDisplayer::OnTimerFinished() {
    auto& cards = imageDisplayContainer;
    const engine::Ref<PanelDisplayContainer> retiring = cards.at(0);
    // With cards A B C D and `showCount` 3 the list becomes B C D A: B and C shift, D enters and A
    // retires. `showCount` must be at least 1 and below the number of cards, or A would also be
    // among those shifted.
    std::ranges::rotate(cards, cards.begin() + 1);

    for (int i = 0; i < showCount; ++i) cards.at(i)->MoveTo(*targets.at(i), shiftDuration);
    cards.at(showCount - 1)->StartEffect();
    retiring->FinishEffect(*start, *end, shiftDuration);
    StartTimer();
}

void LayoutPanelDisplayer::StartTimer() { taskTimer->StartTimer(shiftDuration + displayDuration); }

}  // namespace game
