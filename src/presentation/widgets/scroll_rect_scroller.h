#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/tween/ease.h"
#include "engine/world/component.h"

namespace engine {
class ScrollView;
class UiRect;
}  // namespace engine

namespace game {

/// Which part of an item is brought to the top of the view.
enum class ContentScrollType { Top, Middle };

struct ScrollPair {
    std::string id;
    engine::Ref<engine::UiRect> content;
};

/// Scrolls a vertical list from code, within its ends. A duration of 0 or less means at once.
class ScrollRectScroller : public engine::Component {
public:
    // Authored.
    engine::Ref<engine::ScrollView> scrollRect;
    ContentScrollType scrollType = ContentScrollType::Top;
    engine::Ease ease = engine::Ease::Linear;
    /// Added to the place of an item.
    float offset = 0;
    std::vector<ScrollPair> pairs;

    void ScrollTo(float value, float duration);
    void ScrollTo(const engine::UiRect& rect, float duration);
    /// Only the first pair with this id counts.
    void ScrollTo(std::string_view id, float duration);
    void ResetScroll() { ScrollTo(0.0f, -1); }
    void AddPair(ScrollPair pair) { pairs.push_back(std::move(pair)); }

    /// A routine for the caller to start.
    static engine::Routine PerformActionWithDelay(std::function<void()> action, float delay);

private:
    float TargetOf(const engine::UiRect& rect) const;
    void StopScroll();
    void FollowScroll();
};

}  // namespace game
