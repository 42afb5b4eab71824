#pragma once

#include <functional>
#include <vector>

#include "engine/world/component.h"

namespace game {

class TimerElement;
class ToggleablePanel;

/// One card of a LayoutPanelDisplayer.
class PanelDisplayContainer : public engine::Component {
public:
    // Authored.
    engine::Ref<ToggleablePanel> panel;

    /// Places and switches it at once, and silently.
    void SetLocation(bool state, engine::Transform& point);
    void MoveTo(engine::Transform& point, float duration, std::function<void()> onComplete = {});
    void SetActivity(bool state, bool animated);
    void StartEffect() { SetActivity(true, true); }
    /// Leaves towards the end point, then waits at the start point.
    void FinishEffect(engine::Transform& startPoint, engine::Transform& endPoint, float duration);
};

/// A ticker: at each step the first card retires, the others move up a slot, and the next one comes in.
class LayoutPanelDisplayer : public engine::Component {
public:
    /// After its cards' panels, which hide themselves as they are created.
    LayoutPanelDisplayer() { executionOrder = 1; }

    // Authored.
    float displayDuration = 2;
    float shiftDuration = 0.5f;
    int showCount = 4;
    engine::Ref<TimerElement> taskTimer;
    engine::Ref<engine::Transform> start;  ///< Where retired cards wait.
    engine::Ref<engine::Transform> end;    ///< Where a retiring card travels to.
    std::vector<engine::Ref<engine::Transform>> targets;
    /// In display order. Give it more cards than slots, or the newcomer is the card that is just retiring.
    std::vector<engine::Ref<PanelDisplayContainer>> imageDisplayContainer;

private:
    void OnEnable() override;
    void OnStart() override;
    void OnTimerFinished();
    void StartTimer();
};

}  // namespace game
