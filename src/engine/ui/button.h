#pragma once

#include "engine/ui/control.h"

namespace engine {

class Image;

/// Raises its click when a press on it is released over it. Its pressed and disabled looks are only drawn: they
/// leave the transform and the colours to the game.
class Button : public Control {
public:
    /// Raising it from code passes no gate.
    Event<> onClick;

    float pressedScale = 0.94f;
    /// While it is disabled or not interactable, all of it is drawn grey.
    bool greysOut = true;

    /// The image on its own object.
    Ref<Image> GetImage() const;
    bool IsPressed() const { return _pressed; }

private:
    void OnDisable() override { SetPressed(false); }
    void OnPointerDown(const PointerEvent&) override { SetPressed(IsUsable()); }
    void OnPointerExit(const PointerEvent&) override { SetPressed(false); }
    void OnPointerUp(const PointerEvent&) override { SetPressed(false); }
    void OnPointerClick(const PointerEvent&) override;
    void Affect(UiContext& context) const override;

    void SetPressed(bool pressed);
    float PressDepth() const;

    bool _pressed = false;
    double _releasedAt = -1;
};

}  // namespace engine
