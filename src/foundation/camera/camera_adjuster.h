#pragma once

#include <string>

#include "engine/world/component.h"

namespace engine {
class Button;
class Label;
class VirtualCamera;
}  // namespace engine

namespace game {

/// One row of a developer panel: a name, a value, and buttons to raise and lower it.
class ValueAdjustContainer : public engine::Component {
public:
    // Authored.
    engine::Ref<engine::Button> add;
    engine::Ref<engine::Button> remove;
    engine::Ref<engine::Label> valueText;
    engine::Ref<engine::Label> description;

    void SetValueText(std::string text);
    void SetValueText(float value);
    void SetDescriptionText(std::string text);
    void SetDescriptionText(float value);
};

/// A developer panel that moves a virtual camera's follow offset while the game runs.
class CameraAdjuster : public engine::Component {
public:
    // Authored.
    /// The step of the axis buttons.
    float value = 0.5f;
    /// The step by which the last row changes that step.
    float add = 0.25f;
    /// Holds the offset against any other change.
    bool loadValuesOnUpdate = true;
    engine::Ref<ValueAdjustContainer> containerX, containerY, containerZ, containerOffset;
    engine::Ref<engine::VirtualCamera> cam;

    void PlusX() { Nudge(engine::kRight); }
    void PlusY() { Nudge(engine::kUp); }
    void PlusZ() { Nudge(engine::kForward); }
    void MinusX() { Nudge(engine::kLeft); }
    void MinusY() { Nudge(engine::kDown); }
    void MinusZ() { Nudge(engine::kBack); }

private:
    using Action = void (CameraAdjuster::*)();

    void OnStart() override;
    void OnFrame() override;
    void Wire(ValueAdjustContainer& row, std::string name, Action plus, Action minus);
    void LengthenStep() { value += add; }
    void ShortenStep() { value -= add; }
    void Nudge(engine::Vector3 direction);
    void Apply();

    engine::Vector3 _currentOffset;
    bool _initialized = false;
};

}  // namespace game
