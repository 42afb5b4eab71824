#pragma once

#include "engine/tween/tween.h"
#include "engine/world/component.h"

namespace engine {
class Image;
}

namespace KelvoStudio::UIElements {

/// A fill that glides to a progress value. The splash screen has a bar of its own.
class LoadingBar : public engine::Component {
public:
    // Authored.
    engine::Ref<engine::SceneObject> content;
    engine::Ref<engine::Image> backgroundImage;
    engine::Ref<engine::Image> fillImage;

    /// With a duration of 0 the fill is set at once, and the tween is empty.
    engine::Tween ChangeProgressBar(float progress, float duration);
    void Show(bool isShow);
    void KillTween() { _tween.Kill(); }

private:
    void OnCreate() override;

    engine::Tween _tween;
};

}  // namespace KelvoStudio::UIElements
