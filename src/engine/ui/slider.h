#pragma once

#include "engine/ui/control.h"

namespace engine {

class Image;

/// Picks a number by dragging from left to right.
class Slider : public Control {
public:
    Event<float> onValueChanged;

    // Both are optional. The handle travels across its parent's width, and that is where the pointer counts.
    Ref<Image> fill;
    Ref<UiRect> handle;

    float MinValue() const { return _min; }
    float MaxValue() const { return _max; }
    /// A value outside the new range is brought into it without notice.
    void SetRange(float min, float max);

    float Value() const { return _value; }
    /// Raises the event when the clamped value differs.
    void SetValue(float value);
    void SetValueWithoutNotify(float value);

private:
    void OnEnable() override { Show(); }
    void OnPointerDown(const PointerEvent& event) override { OnPointerDrag(event); }
    void OnPointerDrag(const PointerEvent& event) override;
    bool KeepsDrags() const override { return true; }

    void Show();

    float _min = 0;
    float _max = 1;
    float _value = 0;
};

}  // namespace engine
