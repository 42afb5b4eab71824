/*
 * Finds the label on its own object at creation and passes text to and from it; without a label,
 * reading gives nullopt and writing does nothing.
 */
#include "services_sdk/samples/row.h"

#include "engine/ui/label.h"

namespace OrbiskSDK::Samples::Scripts {

void RowLabel::OnCreate() { _label = GetComponent<engine::Label>(); }

std::optional<std::string> RowLabel::Text() const { return _label ? std::optional(_label->Text()) : std::nullopt; }

void RowLabel::SetText(std::string text) {
    if (_label) _label->SetText(std::move(text));
}

}  // namespace OrbiskSDK::Samples::Scripts
