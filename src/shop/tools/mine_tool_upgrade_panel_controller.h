#pragma once

#include <vector>

#include "presentation/ui/fade_panel.h"

namespace game {

class MineToolCurrencyButton;
class MineToolPanel;
class ScrollSnapper;
class ScrollSnapperPanel;

/// The tool shop: a list of tool cards that snaps to one, and one action area under it that acts on that card. The
/// list is built once, when the player's tools are ready, so the shop must be enabled before the player starts.
class MineToolUpgradePanelController : public FadePanel {
public:
    // Authored.
    engine::Ref<ScrollSnapper> scrollSnapper;
    engine::Ref<MineToolCurrencyButton> upgradeButton;
    /// In list order.
    std::vector<engine::Ref<MineToolPanel>> toolPanels;

    /// From its will-show to its did-hide, for the shop that asks whether any of its panels is open.
    static bool IsPanelShowing() { return _isPanelShowing; }

    /// Builds the list.
    void Init();
    bool IsBuilt() const { return _isBuilt; }
    void UpdateButton(engine::Ref<ScrollSnapperPanel> page);
    /// The shared cost button's report, true when the costs can be paid.
    void OnButtonClick(bool state);
    /// Pays for the card's next level, and equips its tool.
    void Upgrade(engine::Ref<MineToolPanel> card);
    /// Brings the equipped tool's card into view. Without such a card, the list stays where it is.
    void ScrollToCurrentPanel();
    void ReloadScrollSnapper();
    void OnActivityChanged() { ReloadScrollSnapper(); }
    void SetCanvasState(bool state);
    void OnOpenPanelClicked() { Show(); }

    engine::Ref<MineToolPanel> CurrentPanel() const { return _current; }

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnWillShow() { _isPanelShowing = true; }
    void OnDidHide();
    engine::Routine Rearrange();

    inline static bool _isPanelShowing = false;
    engine::Ref<MineToolPanel> _current;
    engine::RoutineHandle _rearrange;
    bool _isBuilt = false;
};

}  // namespace game
