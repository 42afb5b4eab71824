/*
 * Turns an id, an item or a plain offset into a vertical position of the content, then jumps or
 * tweens there. The id overload finds an item, the item overload lays out the list and measures
 * the item, and both end in the numeric overload, which clamps the value. The view is disabled
 * while a tween runs, so FollowScroll moves the scrollbars in its place.
 */
#include "presentation/widgets/scroll_rect_scroller.h"

#include <algorithm>

#include "engine/engine.h"
#include "engine/ui/layout.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/ui_tweens.h"

namespace game {

void ScrollRectScroller::ScrollTo(float value, float duration) {
    if (!scrollRect) return;

    // Ends an earlier tween first, so that two of them never move the content at once and an
    // immediate jump leaves the view enabled.
    StopScroll();
    engine::UiRect& content = *scrollRect->content;
    // Content 1500 high in a view 600 high keeps y between 0 and 900.
    const float y = engine::Clamp(value, 0.0f, std::abs(content.Height() - scrollRect->GetRect().Height()));
    if (duration <= 0) return content.SetAnchoredPosition({content.AnchoredPosition().x, y});

    scrollRect->SetEnabled(false);  // A drag must not fight the tween.
    engine::tween::AnchoredMoveY(content, y, duration)
        .Ease(ease)
        .Id(GetObject())
        .OnUpdate(this, [this] { FollowScroll(); })
        .OnComplete(this, [this] { scrollRect->SetEnabled(true); });
}

void ScrollRectScroller::ScrollTo(const engine::UiRect& rect, float duration) {
    // A list that opens in this frame has not been laid out yet.
    if (scrollRect) engine::RebuildLayout(*scrollRect->content);
    ScrollTo(TargetOf(rect) + offset, duration);
}

void ScrollRectScroller::ScrollTo(std::string_view id, float duration) {
    const auto pair = std::ranges::find(pairs, id, &ScrollPair::id);
    if (pair != pairs.end() && pair->content) ScrollTo(*pair->content, duration);
}

float ScrollRectScroller::TargetOf(const engine::UiRect& rect) const {
    // Top takes the anchored position for the item's centre: an item at -250 that is 100 high
    // gives 200 for Top and 250 for Middle.
    const float middle = std::abs(rect.AnchoredPosition().y);
    switch (scrollType) {
        case ContentScrollType::Top: return middle - std::abs(rect.Height()) / 2;
        case ContentScrollType::Middle: return middle;
    }
    return 0;
}

void ScrollRectScroller::StopScroll() {
    // Enabled here, so that this does not depend on a killed tween reaching its completion
    // callback.
    scrollRect->SetEnabled(true);
    engine::tween::Kill(GetObject());
}

// The view keeps its bars up to date only while it is enabled.
void ScrollRectScroller::FollowScroll() {
    const engine::Vector2 position = scrollRect->NormalizedPosition();
    if (scrollRect->verticalScrollbar) scrollRect->verticalScrollbar->SetValue(position.y);
    if (scrollRect->horizontalScrollbar) scrollRect->horizontalScrollbar->SetValue(position.x);
    engine::RebuildLayout(*scrollRect->content);
}

engine::Routine ScrollRectScroller::PerformActionWithDelay(std::function<void()> action, float delay) {
    // The action is taken by value, so it lives in the routine's own frame during the wait.
    co_await engine::Seconds(delay);
    if (action) action();
}

}  // namespace game
