/*
 * Points one shared action area at whichever card was last given to UpdateButton and redraws
 * price, state, costs and exchange button from it. Changes of currency or of the equipped tool
 * redraw the same card through TryReloadPanel. Presses act on that card too, and change no tool
 * while there is none.
 */
#include "shop/tools/mine_tool_currency_button.h"

#include <algorithm>

#include "digging/mining/mine_tool.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "idle/economy/idle_events.h"
#include "idle/upgrades/upgrade_controller.h"
#include "presentation/audio/sound_manager.h"
#include "presentation/costs/multiple_currency_button.h"
#include "shop/tools/iap_mine_tool_panel.h"

namespace game {

void MineToolCurrencyButton::OnEnable() {
    TryReloadPanel();
    if (selectButton) selectButton->onClick.Add(this, &MineToolCurrencyButton::OnSelectButtonClick);
    if (upgradeButton) upgradeButton->onClick.Add(this, &MineToolCurrencyButton::OnUpgradeButtonClick);
    IdleEvents::onCurrencyChanged.Add(this, &MineToolCurrencyButton::OnCurrencyChanged);
    MineTool::OnMineToolIdChanged.Add(this, &MineToolCurrencyButton::TryReloadPanel);
}

void MineToolCurrencyButton::OnDisable() {
    if (selectButton) selectButton->onClick.Remove(this, &MineToolCurrencyButton::OnSelectButtonClick);
    if (upgradeButton) upgradeButton->onClick.Remove(this, &MineToolCurrencyButton::OnUpgradeButtonClick);
    IdleEvents::onCurrencyChanged.Remove(this, &MineToolCurrencyButton::OnCurrencyChanged);
    MineTool::OnMineToolIdChanged.Remove(this, &MineToolCurrencyButton::TryReloadPanel);
}

void MineToolCurrencyButton::UpdateButton(engine::Ref<MineToolPanel> card) {
    // Stored before the null test, so an empty card clears the current one: later reloads and
    // presses then find nothing to act on, while the last look stays on screen.
    _current = card;
    if (!card) return;
    if (priceText) priceText->SetText(card->IAPPrice());
    upgradeActionState = card->GetUpgradeActionState();
    LoadActivities(upgradeActionState);
    selectedActivity.SetEnabled(card->IsSelected());
    // The controller loads its data before its costs are read for the button.
    card->upgradeController->LoadData();
    if (multipleCurrencyButton) multipleCurrencyButton->LoadCurrencies(card->upgradeController->Costs());
    if (upgradeButton) upgradeButton->GetObject().SetActive(card->IsExchangeable());
}

void MineToolCurrencyButton::LoadActivities(UpgradeActionState state) {
    defaultToggle.SetEnabled(true);
    // The first pair for the state wins. A state without a pair leaves just the default look.
    const auto pair = std::ranges::find(pairs, state, &UpgradeActionStatePair::state);
    if (pair != pairs.end()) pair->objectToggle.SetEnabled(true);
}

void MineToolCurrencyButton::OnSelectButtonClick() {
    PlaySound();
    if (_current) _current->SelectTool();
    TryReloadPanel();
}

void MineToolCurrencyButton::OnUpgradeButtonClick() {
    engine::Ref<IAPMineToolPanel> card;
    // `card` is filled only when IsExchangeable returns true, so it can be dereferenced below this
    // line.
    if (!_current || !_current->IsExchangeable(card)) return;
    OnExchangeFound.Raise(*card);
    PlaySound();
}

void MineToolCurrencyButton::TryReloadPanel() {
    if (_current) UpdateButton(_current);
}

void MineToolCurrencyButton::PlaySound() { SoundManager::Instance()->PlaySound("click"); }

}  // namespace game
