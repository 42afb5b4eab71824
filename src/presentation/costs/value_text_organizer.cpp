/*
 * Writes a number, then shifts the description, icon and text sideways to positions chosen by its
 * size.
 */
#include "presentation/costs/value_text_organizer.h"

#include "engine/ui/label.h"

namespace game {
namespace {

void SetAnchoredX(engine::UiRect& rect, float x) { rect.SetAnchoredPosition({x, rect.AnchoredPosition().y}); }

}  // namespace

void ValueTextOrganizer::SetValueText(int value) {
    valueText->SetText(std::to_string(value));
    Rearrange(value);
}

void CurrencyButtonValueTextOrganizer::Rearrange(int value) {
    // Stands in for values below every min; an empty list throws here.
    const CurrencyValueTextContainer* chosen = &containers.at(0);
    for (const CurrencyValueTextContainer& container : containers) {
        // The last match wins, so the list must rise by min: with 0, 10 and 100, a value of 42
        // takes the second.
        if (container.min <= value) chosen = &container;
    }
    SetAnchoredX(*description, chosen->descriptionPosition);
    SetAnchoredX(*icon, chosen->iconPosition);
    SetAnchoredX(valueText->GetRect(), chosen->textPosition);
}

}  // namespace game
