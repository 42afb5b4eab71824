/*
 * Moves a button down on a press and back on release or exit, and swaps materials with its enabled
 * state. Init finds the parts and records the resting position that each return goes to.
 * SetIsEnabled and SetText call it themselves, so they work before the object is first enabled.
 */
#include "presentation/ui/animated_button.h"

#include <utility>

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "foundation/extensions/transform_extensions.h"

namespace game {

void AnimatedButton::Init() {
    // Later calls must stop here: made during a press, they would record the sunken position as
    // the resting one.
    if (std::exchange(_isInitialized, true)) return;

    _button = GetComponent<engine::Button>();
    _buttonRectTransform = _button->GetRect();
    _initRectPos = _buttonRectTransform->AnchoredPosition();
    // A price may be written before the button is first shown.
    _labelText = GetComponentInChildren<engine::Label>(engine::Inactive::Include);
    _children = TransformExtensions::GetChildren(GetTransform());
    if (!buttonImage) buttonImage = _button->GetImage();
    if (!backgroundImage) backgroundImage = GetComponentInParent<engine::Image>();
}

void AnimatedButton::SetIsEnabled(bool isEnabled) {
    Init();
    _isEnabled = isEnabled;
    if (toggleInteractable) _button->SetInteractable(isEnabled);
    // Release skips a button that is not interactable, so one disabled while held has to be raised
    // here.
    _buttonRectTransform->SetAnchoredPosition(_initRectPos);

    const auto& material = isEnabled ? enabledMaterial : disabledMaterial;
    buttonImage->SetMaterial(material);
    backgroundImage->SetMaterial(material);
    if (titleBackgroundImage) titleBackgroundImage->SetMaterial(material);
}

void AnimatedButton::SetText(std::string text) {
    Init();
    if (_labelText) _labelText->SetText(std::move(text));
}

void AnimatedButton::ShowContent(bool show) {
    // The list is filled by Init, so before that this does nothing, and children added later are
    // not switched.
    for (const auto& child : _children) child->GetObject().SetActive(show);
}

void AnimatedButton::OnPointerDown(const engine::PointerEvent&) {
    if (!_button->Interactable()) return;
    _buttonRectTransform->SetAnchoredPosition(_buttonRectTransform->AnchoredPosition() -
                                              engine::Vector2(0, clickDownButtonPos));
}

void AnimatedButton::Release() {
    if (_button->Interactable()) _buttonRectTransform->SetAnchoredPosition(_initRectPos);
}

}  // namespace game
