#pragma once

#include "firstplay/devtools/debug_item.h"
#include "presentation/ui/panel.h"

namespace engine {
class Image;
class Label;
class ScrollView;
}  // namespace engine

namespace game {

class IEditorPanel;
class LogConsole;

/// The developers' panel: a list of buttons that grant currencies, jump between levels, change the game speed, cheat
/// and open the shops. The main menu opens it with the game paused; it offers the log console's font size as a slider.
class EditorPanel : public Panel, public IDebugItem {
public:
    static constexpr char kFontSizeId[] = "debug_font_size";
    static constexpr float kStartFontSize = 8;

    inline static engine::Event<> OnToggleFrameRateOverlayClicked;
    /// The developers asked for the shops, once the shop and the skin shop have been opened: the tool shop opens too.
    inline static engine::Event<> OnOpenPanelClicked;

    // Authored.
    engine::Ref<engine::Label> releaseBuildText;
    engine::Ref<engine::Image> background;
    engine::Ref<engine::ScrollView> list;
    engine::Ref<LogConsole> logConsole;
    engine::Ref<IEditorPanel> listener;

    void LoadLevelButtonTapped();
    void CloseButtonTapped();
    /// Hides the panel and gives the game back its usual speed.
    void ClosePanelAndSetTimeDefault();
    void ClearSaveDataClick();

    static void EarnMoney(int amount);
    static void EarnDiamond();
    static void EarnGold();
    static void EarnCapsule();
    static void GainKey();
    void ToggleDebugButton();
    void SkipQuest();
    void SceneClick(int index);
    static void LevelUnlockClick(int sceneType);
    void ToggleGameSpeed();
    void CleanHack();
    void TestIAPIndicator();
    static void AdWatchHack();
    void OpenIAPPanels();
    static void SetDayTimer(int value);
    void ShowAppRater();
    void OpenStore();
    void ShowMediationDebugger();
    static void LevelHack();
    static void ToggleFrameRateOverlay() { OnToggleFrameRateOverlayClicked.Raise(); }
    void ClaimRoomHack();
    void ClearRoomHack();
    static void LoseGamblingAlways();
    void CallFighters();
    void ToggleBlocks();
    static void DecreaseRewardDay();
    static void GetInfinitePower();
    void SpawnRat();
    static void ResetLevelAndGemstones();
    static void EarnLeaguePoint();
    static void RemoveReward();

    std::vector<DebugSliderData> GetData() const override;
    /// Takes the font size's whole part. A value that is not a finite number is left out.
    void SetValues(const Values& data) override;

protected:
    void OnStart() override;

private:
    bool _isDebugButtonEnabled = false;
};

}  // namespace game
