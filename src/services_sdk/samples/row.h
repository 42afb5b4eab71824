#pragma once

#include <optional>
#include <string>

#include "engine/world/component.h"

namespace engine {
class Button;
class Label;
class TextField;
}  // namespace engine

namespace OrbiskSDK::Samples::Scripts {

/// Marks the text of a row. It sits on the text's own object.
class RowLabel : public engine::Component {
public:
    std::optional<std::string> Text() const;
    void SetText(std::string text);

private:
    void OnCreate() override;

    engine::Ref<engine::Label> _label;
};

/// One operation on the example screen.
class Row : public engine::Component {
public:
    engine::Event<Row&> OnClick;

    // Authored.
    engine::Ref<RowLabel> rowLabel;
    engine::Ref<engine::TextField> inputField;
    engine::Ref<engine::Button> button;

    void Click() { OnClick.Raise(*this); }
};

}  // namespace OrbiskSDK::Samples::Scripts
