#pragma once

#include "engine/tween/tween.h"
#include "presentation/ui/toggleable_panel.h"

namespace game {

/// A body in the world that comes and goes by scaling its `panel` object.
class ScaleDisplay : public ToggleablePanel {
public:
    using ToggleablePanel::Hide;
    using ToggleablePanel::Show;
    void Show(bool animated, bool withoutNotify) override;
    /// Shrinks over the show duration too.
    void Hide(bool animated, bool withoutNotify) override;

    void SetScaleWithTween(float from, float to, engine::Ease ease, std::function<void()> onFinished);
    void SetScale(float value);
};

}  // namespace game
