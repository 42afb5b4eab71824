#pragma once

#include "presentation/ui/toggleable_panel.h"

namespace engine {
class Image;
class UiRect;
}  // namespace engine

namespace game {

/// A window that grows from nothing over a dimmed background. Its `panel` is optional, and goes as a hide begins.
class Popup : public ToggleablePanel {
public:
    // Authored.
    engine::Ref<engine::UiRect> popupContent;  ///< At its full scale.
    engine::Ref<engine::Image> overlay;        ///< Optional.

    using ToggleablePanel::Hide;
    using ToggleablePanel::Show;
    void Show(bool animated, bool withoutNotify) override;
    void Hide(bool animated, bool withoutNotify) override;
    bool IsPanelActive() const override;

    void FadeOverlay(bool state, float duration);

protected:
    void OnCreate() override;

private:
    void FinishHiding(bool withoutNotify);

    engine::Vector3 _initialScale = engine::kOne;
    bool _hasOverlay = false;
};

}  // namespace game
