/*
 * Sets the active pages in a row around the container and shifts the row so that the selected page
 * is centred. Init numbers the pages; after that the arrows and the release of the pointer choose
 * an index for Scroll, which selects the page with that number, updates the arrows, raises the
 * event and has Rearrange place the row. The active pages are gathered anew at each use, so their
 * numbers hold only until a page is shown, hidden or added.
 */
#include "presentation/widgets/scroll_snapper.h"

#include <algorithm>

#include "engine/engine.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"

namespace game {

namespace tween = engine::tween;
using engine::Vector3;

void ScrollSnapperPanel::ApplyTransformValues(bool animated, Vector3 desiredPos, float desiredScale) {
    engine::Transform& transform = rectTransform->GetTransform();
    if (animated) {
        tween::Scale(transform, desiredScale, 0.8f).Ease(engine::Ease::OutQuart);
        // The move is over after 0.2 seconds while the scale eases on until 0.8, so a page is in
        // place before it has its final size.
        tween::Move(transform, desiredPos, 0.2f);
    } else {
        transform.SetLocalScale(engine::kOne * desiredScale);
        transform.SetPosition(desiredPos);
    }
}

void ScrollSnapper::Init() {
    // The pages need their numbers before Reset, because Scroll looks its page up by index.
    RearrangeContainers(true);
    Reset();
    _initialized = true;
    for (const auto& arrow : leftButtons) arrow->onClick.Add(this, &ScrollSnapper::GoLeftTab);
    for (const auto& arrow : rightButtons) arrow->onClick.Add(this, &ScrollSnapper::GoRightTab);
}

void ScrollSnapper::Reset() {
    CheckArrowState();
    Scroll(0, false);
}

ScrollSnapper::Panels ScrollSnapper::ActivePanels() const {
    // Filters a copy, so _panels keeps the hidden pages for when they are shown again.
    Panels active = _panels;
    std::erase_if(active, [](const auto& panel) { return !panel || !panel->GetObject().ActiveSelf(); });
    return active;
}

void ScrollSnapper::RearrangeContainers(bool updatePosition) {
    for (int index = 0; const auto& panel : ActivePanels()) {
        panel->index = index++;
        if (updatePosition) panel->rectTransform->GetTransform().SetPosition(container->GetTransform().Position());
    }
}

void ScrollSnapper::Scroll(int index, bool animated) {
    const Panels panels = ActivePanels();
    if (panels.empty()) return;

    _currentIndex = index;
    const auto match = std::ranges::find_if(panels, [&](const auto& panel) { return panel->index == index; });
    if (match != panels.end()) _currentSnapContainer = *match;
    CheckArrowState();
    onPanelSnapStarted.Raise(_currentSnapContainer);
    Rearrange(animated);
}

void ScrollSnapper::Rearrange(bool animated) {
    for (const auto& panel : ActivePanels()) {
        const engine::Transform& transform = panel->rectTransform->GetTransform();
        // A tween left from the last snap would go on pulling the page away from its new place.
        tween::KillOf(transform);

        Vector3 position = transform.Position();
        // With the container at x 500, a scaled size of 1000 and index 2 selected, page 1 goes to
        // -500, page 2 to 500 and page 3 to 1500.
        position.x = container->GetTransform().Position().x + Scaled(size) * (panel->index - _currentIndex);
        panel->ApplyTransformValues(animated, position,
                                    panel == _currentSnapContainer ? selectedScale : unselectedScale);
    }
}

float ScrollSnapper::Scaled(float units) const {
    // Positions are the canvas's world ones, which are pixels on a screen overlay.
    const engine::Ref<engine::Canvas> canvas = engine::Canvas::Of(container->GetTransform());
    return canvas && canvas->Space() == engine::CanvasSpace::Overlay ? units * canvas->ScaleFactor() : units;
}

void ScrollSnapper::Step(int by) {
    // Without active pages the count less one is -1, and std::clamp needs an upper bound that is
    // not below the lower one.
    const int last = std::max<int>(std::ssize(ActivePanels()) - 1, 0);
    _currentIndex = std::clamp(_currentIndex + by, 0, last);
    Scroll(_currentIndex, true);
}

void ScrollSnapper::SetLeftArrows(bool state) {
    for (const auto& arrow : leftButtons) arrow->GetObject().SetActive(state);
}

void ScrollSnapper::SetRightArrows(bool state) {
    for (const auto& arrow : rightButtons) arrow->GetObject().SetActive(state);
}

void ScrollSnapper::CheckArrowState() {
    const int count = std::ssize(ActivePanels());
    // Of three pages, the first shows only the right arrows, the second both sides and the third
    // only the left ones.
    SetRightArrows(count > 0 && _currentIndex < count - 1);
    SetLeftArrows(count > 0 && _currentIndex > 0);
}

void ScrollSnapper::OnPointerUp(const engine::PointerEvent&) {
    if (!_initialized) return;

    // Pages may have been shown or hidden since the last snap, so they are numbered again. Their
    // positions are left alone, as the choice below measures where the drag has put them.
    RearrangeContainers(false);
    const Panels panels = ActivePanels();
    if (panels.empty()) return;

    // The selected page is measured as if it lay farther back.
    const auto distance = [this](const engine::Ref<ScrollSnapperPanel>& panel) {
        Vector3 position = panel->rectTransform->GetTransform().Position();
        // With container and mid in one place, a scale of 1 and the default 1000 and 300, the
        // neighbour wins after a drag of more than 455 units instead of 500: at 455 both pages
        // measure 545.
        if (panel == _currentSnapContainer) position.z += Scaled(selectedDistanceAdd);
        return engine::Distance(position, mid->GetTransform().Position());
    };
    Scroll(std::ranges::min(panels, {}, distance)->index, true);
}

}  // namespace game
