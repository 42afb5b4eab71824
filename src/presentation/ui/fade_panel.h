#pragma once

#include "presentation/ui/toggleable_panel.h"

namespace engine {
class CanvasGroup;
}

namespace game {

/// A panel that fades, over `hideDuration` in both directions. Without animation it notifies nobody.
class FadePanel : public ToggleablePanel {
public:
    // Authored.
    engine::Ref<engine::CanvasGroup> canvasGroup;

    using ToggleablePanel::Hide;
    using ToggleablePanel::Show;
    void Show(bool animated, bool withoutNotify) override;
    void Hide(bool animated, bool withoutNotify) override;

    /// Replaces the running fade.
    void SetAlpha(float value, float duration, std::function<void()> onStart = {},
                  std::function<void()> onComplete = {});
    void SetActivityInstant(bool state);
    /// Whether it can be used and takes touches.
    void SetCanvasGroupState(bool state);
};

}  // namespace game
