#pragma once

#include "presentation/ui/toggleable_panel.h"

namespace engine {
class UiRect;
}

namespace game {

/// A panel that slides in from a side, over `showDuration` in both directions.
class SlideTab : public ToggleablePanel {
public:
    // Authored.
    /// Anchor it on its parent's pivot: the positions serve both as local and as anchored ones.
    engine::Ref<engine::UiRect> content;
    bool dynamicHidePosition = false;   ///< It hides at `showPosition` minus `hidePosition`.
    bool overrideShowPosition = false;  ///< Otherwise it shows where the content was authored.
    engine::Vector2 hidePosition{0};
    engine::Vector2 showPosition{0};

    using ToggleablePanel::Hide;
    using ToggleablePanel::Show;
    void Show(bool animated, bool withoutNotify) override;
    void Hide(bool animated, bool withoutNotify) override;

    void InitPositions();
    engine::Vector2 HidePosition() const { return dynamicHidePosition ? _hidePosCache : hidePosition; }
    /// Replaces the running slide.
    void SetLocationWithTween(engine::Vector2 pos, engine::Ease ease, std::function<void()> onFinished = {});
    void SetLocation(engine::Vector2 pos);

protected:
    void OnCreate() override;

private:
    void FinishHiding(bool withoutNotify);

    engine::Vector2 _hidePosCache{0};
    bool _initialized = false;
};

}  // namespace game
