#pragma once

#include <vector>

#include "engine/ui/pointer.h"

namespace engine {
class Button;
}

namespace game {

class MineToolPanel;

/// One page of a carousel.
class ScrollSnapperPanel : public engine::Component {
public:
    // Authored.
    engine::Ref<engine::UiRect> rectTransform;

    /// Its place among the active pages.
    int index = 0;

    void ApplyTransformValues(bool animated, engine::Vector3 desiredPos, float desiredScale);
};

struct SnapContainer {
    float point = 0;
    engine::Ref<engine::UiRect> dot;
    engine::Ref<MineToolPanel> panel;
    int index = 0;
};

/// A horizontal carousel that centres one page. Something else drags the pages; this snaps them when the pointer lets
/// go. Inactive pages are passed over.
class ScrollSnapper : public engine::Component, public engine::PointerHandler {
public:
    using Panels = std::vector<engine::Ref<ScrollSnapperPanel>>;

    /// At every snap, with the selected page.
    engine::Event<engine::Ref<ScrollSnapperPanel>> onPanelSnapStarted;

    // Authored.
    /// The selected page is centred on it.
    engine::Ref<engine::UiRect> container;
    /// After a drag, the page nearest to it is selected.
    engine::Ref<engine::UiRect> mid;
    float unselectedScale = 0.9f;
    float selectedScale = 1;
    /// Between neighbours, in the canvas's units.
    float size = 1000;
    /// Counts against the selected page after a drag, so that a short drag is enough to leave it. In canvas units.
    float selectedDistanceAdd = 300;
    std::vector<engine::Ref<engine::Button>> leftButtons, rightButtons;

    void AddScrollSnapperPanel(engine::Ref<ScrollSnapperPanel> panel) { _panels.push_back(panel); }
    void AddScrollSnapperPanels(const Panels& panels) { _panels.insert(_panels.end(), panels.begin(), panels.end()); }

    /// Call it once, after the pages have been added.
    void Init();
    void Reset();
    /// Numbers the active pages.
    void RearrangeContainers(bool updatePosition);
    void Rearrange(bool animated);

    void Scroll(int index, bool animated);
    void GoRightTab() { Step(1); }
    void GoLeftTab() { Step(-1); }
    void SetLeftArrows(bool state);
    void SetRightArrows(bool state);

private:
    void OnPointerUp(const engine::PointerEvent&) override;

    Panels ActivePanels() const;
    /// In world units.
    float Scaled(float units) const;
    void Step(int by);
    void CheckArrowState();

    Panels _panels;
    engine::Ref<ScrollSnapperPanel> _currentSnapContainer;
    bool _initialized = false;
    int _currentIndex = 0;
};

}  // namespace game
