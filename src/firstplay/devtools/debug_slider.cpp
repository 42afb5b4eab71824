/*
 * Keeps a row's slider, text field and stored value in step: input from either control goes
 * through SetValue, which rounds it, shows it in both and reports it.
 */
#include "firstplay/devtools/debug_slider.h"

#include <fmt/format.h>

#include <cmath>
#include <sstream>

#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "engine/ui/text_field.h"
#include "engine/world/scene_object.h"

namespace game {

void DebugSlider::Init(const std::string& id, DebugSliderData data) {
    _data = std::move(data);
    _data.id = id;
    slider->SetRange(_data.range.x, _data.range.y);
    titleText->SetText(id);
    SetValue(_data.value, false);
    slider->onValueChanged.Add(this, &DebugSlider::OnSliderValueChanged);
    inputField->onEndEdit.Add(this, &DebugSlider::OnEndEdit);
    GetObject().SetName("Slider[" + id + "]");
}

void DebugSlider::SetValue(float value, bool notify) {
    // With roundDigits 2, 1.237 becomes 123.7, then 124, then 1.24.
    const double scale = std::pow(10.0, _data.roundDigits);
    _data.value = static_cast<float>(std::round(value * scale) / scale);
    inputField->SetText(fmt::format("{}", _data.value));
    // A notifying call would come back through OnSliderValueChanged and raise the event even when
    // `notify` is false.
    slider->SetValueWithoutNotify(_data.value);
    if (notify) onRoundValueChanged.Raise(_data.id, _data.value);
}

void DebugSlider::OnEndEdit() {
    // A stream refuses "nan", "inf" and whatever is too large for a float.
    std::istringstream text(inputField->Text());
    float value = 0;
    // Only spaces may follow the number: "12 " is taken, "12abc" is ignored.
    if (text >> value && (text >> std::ws).eof()) SetValue(value, true);
}

}  // namespace game
