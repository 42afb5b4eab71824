#pragma once

#include <map>
#include <string>

#include "foundation/core/singleton.h"
#include "presentation/panels/panel_listeners.h"

namespace engine {
class CanvasGroup;
}

namespace game {

class Currency;
class CurrencyBar;
class CurrencyFloater;

/// The main canvas: it knows the currency bars, and answers the buttons of the game, settings and editor panels.
class MenuManager : public KelvoStudio::Singleton<MenuManager>,
                    public IGamePanel,
                    public ISettingsPanel,
                    public ILevelFailedPanel,
                    public ILevelSucceededPanel,
                    public ITutorialPanel,
                    public IEditorPanel {
public:
    using Bars = std::map<std::string, engine::Ref<CurrencyBar>>;

    // Authored.
    /// Invisible until the player wakes.
    engine::Ref<engine::CanvasGroup> gameUICanvasGroup;
    engine::Ref<GamePanel> gamePanel;
    engine::Ref<SettingsPanel> settingsPanel;
    engine::Ref<EditorPanel> editorPanel;
    engine::Ref<engine::SceneObject> mainCanvas;
    engine::Ref<CurrencyBar> moneyCurrencyBar;
    engine::Ref<CurrencyBar> goldCurrencyBar;
    engine::Ref<CurrencyBar> diamondCurrencyBar;
    engine::Ref<CurrencyBar> keyCurrencyBar;
    engine::Ref<CurrencyBar> powerCapsuleCurrencyBar;
    engine::Ref<CurrencyFloater> currencyFloater;

    /// By currency id.
    const Bars& CurrencyBars();
    /// The money bar for a currency that has none.
    CurrencyBar& GetCurrencyBarBy(const Currency& currency);

    void SetGameUICanvasGroup(float alpha, bool interactable);
    void HideAllPanels();

    void GamePanelSettingsButtonTapped(GamePanel& panel) override;
    void GamePanelEditorButtonTapped(GamePanel& panel) override;
    void SettingsPanelCloseButtonTapped(SettingsPanel& panel) override;
    void EditorPanelLoadLevelButtonTapped(EditorPanel& panel, int levelIdx);
    void EditorPanelCloseButtonTapped(EditorPanel& panel) override;
    /// Deletes every saved file.
    void EditorPanelClearSaveDataClick(EditorPanel& panel) override;

    // A level of this game is never failed, won or replayed.
    void GamePanelReplayButtonTapped(GamePanel&) override {}
    void LevelFailedPanelTryAgainButtonTapped(LevelFailedPanel&) override {}
    void LevelSucceededPanelReplayButtonTapped(LevelSucceededPanel&) override {}
    void LevelSucceededPanelNextButtonTapped(LevelSucceededPanel&) override {}

private:
    void RegisterInstance() override;
    void OnStart() override;

    Bars _currencyBars;
};

}  // namespace game
