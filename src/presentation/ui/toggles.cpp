/*
 * Puts widgets into one of two authored looks: true applies the enabled side, false the disabled
 * one. ToggleStarterPack remembers the state and hands it to its records, list by list. No record
 * compares with the previous state, so a repeated call simply writes the same look again.
 */
#include "presentation/ui/toggles.h"

#include "engine/render/renderer.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/world/scene_object.h"

namespace game {

void ButtonToggle::SetEnabled(bool state) {
    for (const auto& button : enabled) button->SetInteractable(state);
    // Runs second, so a button listed on both sides ends up with !state.
    for (const auto& button : disabled) button->SetInteractable(!state);
}

void ImageColorToggle::SetEnabled(bool state) { image->SetColor(state ? enabled : disabled); }

void ImageToggleGroup::SetEnabled(bool state) { image->SetSprite(state ? enabled : disabled); }

// Changes the label alone; the sprite still follows SetEnabled.
void ImageToggleGroupButton::SetText(std::string t) { text->SetText(std::move(t)); }

void MaterialColorToggle::SetEnabled(bool state) { renderer->OwnMaterial(index)->color = state ? enabled : disabled; }

void TextColorToggle::SetEnabled(bool state) { text->SetColor(state ? enabled : disabled); }

void ObjectToggle::SetEnabled(bool state) {
    for (const auto& object : enabled) object->SetActive(state);
    for (const auto& object : disabled) object->SetActive(!state);
}

// For lists whose objects may be gone by now; SetEnabled dereferences its entries unchecked.
void ObjectToggle::SetEnabledNullCheck(bool state) {
    for (const auto& object : enabled) {
        if (object) object->SetActive(state);
    }
    for (const auto& object : disabled) {
        if (object) object->SetActive(!state);
    }
}

void ToggleStarterPack::SetEnabled(bool state) {
    // Stored first, so IsActive gives the new state while the records are being switched.
    _isActive = state;
    for (auto& toggle : imageToggles) toggle.SetEnabled(state);
    for (auto& toggle : imageColorToggles) toggle.SetEnabled(state);
    for (auto& toggle : materialColorToggles) toggle.SetEnabled(state);
    for (auto& toggle : textColorToggles) toggle.SetEnabled(state);
    // This is the unchecked form, so the object lists of a pack need every entry filled.
    for (auto& toggle : objectToggles) toggle.SetEnabled(state);
    buttonToggle.SetEnabled(state);
}

}  // namespace game
