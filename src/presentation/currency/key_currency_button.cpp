/*
 * Forwards button clicks to a static event, and shows or hides the key panel as a game state
 * listener reports.
 */
#include "presentation/currency/key_currency_button.h"

#include "engine/ui/button.h"
#include "foundation/states/game_state_listener.h"
#include "presentation/ui/fade_panel.h"

namespace game {

void KeyCurrencyButton::OnStart() { button->onClick.Add(this, &KeyCurrencyButton::OnClicked); }

void KeyActivityListener::OnEnable() {
    keyActivityListener->onStateUpdated.Add(this, &KeyActivityListener::OnStateUpdated);
    // Reads the current state at once, since updates raised while this was disabled were not
    // heard.
    OnStateUpdated(keyActivityListener->IsStateActive());
}

void KeyActivityListener::OnDisable() {
    if (keyActivityListener) keyActivityListener->onStateUpdated.Remove(this, &KeyActivityListener::OnStateUpdated);
}

void KeyActivityListener::OnStateUpdated(bool state) { keyPanel->SetActivity(state, true, false); }

}  // namespace game
