/*
 * Ties a slap button's handler to its button from start to destruction.
 */
#include "minigames/slap/slap_ui.h"

#include "engine/ui/button.h"

namespace game {

void SlapButton::OnStart() { button->onClick.Add(this, &SlapButton::OnButtonClick); }

void SlapButton::OnDestroy() {
    if (button) button->onClick.RemoveAll(this);
}

void SlapOneTapButton::OnEnable() {
    if (button) button->SetInteractable(true);
}

void SlapOneTapButton::OnButtonClick() {
    // Shut before OnTapped, so the handler runs with the button already closed.
    button->SetInteractable(false);
    OnTapped();
}

}  // namespace game
