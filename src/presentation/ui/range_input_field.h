#pragma once

#include <string>

#include "engine/world/component.h"

namespace engine {
class Label;
class Slider;
class TextField;
}  // namespace engine

namespace game {

/// A slider and a text field that edit one number, for tuning. Bind their change events to the handlers below.
class RangeInputField : public engine::Component {
public:
    // Authored.
    engine::Ref<engine::Label> titleText;
    engine::Ref<engine::Slider> slider;
    engine::Ref<engine::TextField> inputField;
    std::string title;
    float initialValue = 0;
    float sliderMinValue = 0;
    float sliderMaxValue = 1;
    engine::Event<RangeInputField&> onRangeInputFieldChanged;

    float Value() const { return _value; }
    /// Raises nothing.
    void SetFields(float newValue);

    void OnSliderChanged(float value) { Change(value); }
    /// Ignores text that is not a number.
    void OnInputFieldChanged(const std::string& value);
    void OnResetButtonClick() { Change(initialValue); }
    /// Applies the authored values.
    void OnValueChange();

private:
    void OnStart() override { SetFields(initialValue); }
    void Change(float value);

    float _value = 0;
};

}  // namespace game
