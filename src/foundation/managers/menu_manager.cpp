/*
 * Registers itself as the listener of the game, settings and editor panels, whose button taps then
 * arrive here as calls that show or hide panels and pause or resume the game. It also finds the
 * bar for a currency through a map that is built on first use.
 */
#include "foundation/managers/menu_manager.h"

#include "engine/storage/save_store.h"
#include "engine/ui/ui_component.h"
#include "firstplay/devtools/editor_panel.h"
#include "foundation/managers/game_manager.h"
#include "idle/economy/currency.h"
#include "presentation/currency/currency_bar.h"
#include "presentation/panels/game_panel.h"
#include "presentation/panels/settings_panel.h"

namespace game {

void MenuManager::RegisterInstance() {
    Singleton::RegisterInstance();
    if (dontDestroy) GetObject().SurviveLoads();  // Also when someone asked for the instance before it was created.
    // The game's interface starts out invisible and deaf to input, until someone calls this again
    // with other values.
    SetGameUICanvasGroup(0, false);
}

void MenuManager::OnStart() {
    gamePanel->listener = this;
    settingsPanel->listener = this;
    editorPanel->listener = this;
}

const MenuManager::Bars& MenuManager::CurrencyBars() {
    // An empty map means not built yet. Building it reads the currency of all five bars, so each
    // must be authored before the first call.
    if (!_currencyBars.empty()) return _currencyBars;

    for (const auto& bar :
         {moneyCurrencyBar, goldCurrencyBar, diamondCurrencyBar, keyCurrencyBar, powerCapsuleCurrencyBar}) {
        // Should two bars share a currency id, the earlier one in the list stays.
        _currencyBars.emplace(bar->currency->id, bar);
    }
    return _currencyBars;
}

CurrencyBar& MenuManager::GetCurrencyBarBy(const Currency& currency) {
    // Going through CurrencyBars fills the map before the search, and it returns that same map, so
    // the result can be compared with its end.
    const auto found = CurrencyBars().find(currency.id);
    return found != _currencyBars.end() ? *found->second : *moneyCurrencyBar;
}

void MenuManager::SetGameUICanvasGroup(float alpha, bool interactable) {
    gameUICanvasGroup->SetAlpha(alpha);
    gameUICanvasGroup->SetInteractable(interactable);
}

void MenuManager::HideAllPanels() {
    gamePanel->Hide();
    settingsPanel->Hide();
    editorPanel->Hide();
}

void MenuManager::GamePanelSettingsButtonTapped(GamePanel& panel) {
    // The button stays hidden while the settings are open; closing them brings it back.
    panel.DisplaySettingsButton(false);
    settingsPanel->Show();
}

void MenuManager::SettingsPanelCloseButtonTapped(SettingsPanel& panel) {
    panel.Hide();
    gamePanel->DisplaySettingsButton(true);
}

void MenuManager::GamePanelEditorButtonTapped(GamePanel&) {
    GameManager::Instance()->PauseGame();
    editorPanel->Display();
}

void MenuManager::EditorPanelLoadLevelButtonTapped(EditorPanel&, int) { GameManager::Instance()->ResumeGame(); }

void MenuManager::EditorPanelCloseButtonTapped(EditorPanel& panel) {
    panel.Hide();
    GameManager::Instance()->ResumeGame();
}

void MenuManager::EditorPanelClearSaveDataClick(EditorPanel&) { engine::SaveStore::DeleteDirectory(""); }

}  // namespace game
