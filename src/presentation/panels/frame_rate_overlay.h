#pragma once

#include "engine/world/component.h"

namespace engine {
class Label;
}

namespace game {

/// A developer's read-out of the frame rate, shown while its object is active.
class FrameRateOverlay : public engine::Component {
public:
    // Authored.
    engine::Ref<engine::Label> text;

    void ToggleActive();

private:
    void OnEnable() override { _frames = -1; }  // The sample begins with the next frame.
    void OnFrame() override;
    void BeginSample();

    double _sampleStart = 0;
    int _frames = 0;
};

/// Switches the overlay from the developers' panel. It needs an object of its own, which stays active.
class FrameRateOverlayToggleHandler : public engine::Component {
public:
    // Authored.
    engine::Ref<FrameRateOverlay> overlay;

private:
    void OnEnable() override;
    void OnDisable() override;
    void Toggle() { overlay->ToggleActive(); }
};

}  // namespace game
