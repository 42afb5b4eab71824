/*
 * Keeps one number in step between a slider and a text field. An edit on either side ends in
 * Change, which stores the value, rewrites both widgets without their notifications, so the edit
 * doesn't echo back, and then raises the event.
 */
#include "presentation/ui/range_input_field.h"

#include <fmt/format.h>

#include <sstream>

#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "engine/ui/text_field.h"

namespace game {

void RangeInputField::SetFields(float newValue) {
    _value = newValue;
    slider->SetValueWithoutNotify(newValue);
    inputField->SetTextWithoutNotify(fmt::format("{0}", newValue));
}

void RangeInputField::OnInputFieldChanged(const std::string& value) {
    std::istringstream text(value);
    float number = 0;
    char leftover = 0;
    // The second read has to fail: "2.5 " passes because >> skips the blank, while "2.5x" leaves
    // an x and is ignored.
    if (text >> number && !(text >> leftover)) Change(number);
}

void RangeInputField::OnValueChange() {
    titleText->SetText(title);
    // The range first, or the slider would clamp the value to the old one.
    slider->SetRange(sliderMinValue, sliderMaxValue);
    SetFields(initialValue);
}

void RangeInputField::Change(float value) {
    SetFields(value);
    onRangeInputFieldChanged.Raise(*this);
}

}  // namespace game
