#pragma once

#include "engine/world/component.h"
#include "firstplay/devtools/debug_item.h"

namespace engine {
class Label;
class Slider;
class TextField;
}  // namespace engine

namespace game {

/// One row of the developers' slider list. A typed value may lie outside the slider's range.
class DebugSlider : public engine::Component {
public:
    /// With the id and the rounded value.
    engine::Event<const std::string&, float> onRoundValueChanged;

    // Authored.
    engine::Ref<engine::Label> titleText;
    engine::Ref<engine::TextField> inputField;
    engine::Ref<engine::Slider> slider;

    const DebugSliderData& Data() const { return _data; }
    void Init(const std::string& id, DebugSliderData data);
    void SetValue(float value, bool notify);

private:
    void OnSliderValueChanged(float value) { SetValue(value, true); }
    void OnEndEdit();

    DebugSliderData _data;
};

}  // namespace game
