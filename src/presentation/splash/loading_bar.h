#pragma once

#include <functional>

#include "engine/world/component.h"

namespace engine {
class Image;
class UiRect;
}  // namespace engine

namespace game {

/// The splash's bar. It empties by the clock, with a handle riding on its edge.
class LoadingBar : public engine::Component {
public:
    // Authored.
    engine::Ref<engine::UiRect> icon;
    engine::Ref<engine::UiRect> fillPart;
    engine::Ref<engine::Image> fillImage;
    /// Its width is the bar's.
    engine::Ref<engine::UiRect> fillReact;
    int offset = 10;
    int offsetFillPart = 10;

    /// At the end it tells the loader's splash, and then calls back.
    void UnFillFrom(float value, float duration, std::function<void()> onComplete = {});

private:
    void SetHandlePosition(float progress);

    float _currentProgress = 0;
    float _progressImageWidth = 0;
};

}  // namespace game
