#pragma once

#include <string>
#include <vector>

#include "engine/world/component.h"
#include "presentation/ui/toggles.h"
#include "shop/tools/mine_tool_panel.h"

namespace engine {
class Button;
class Label;
}  // namespace engine

namespace game {

class Currency;
class IAPMineToolPanel;
class MultipleCurrencyButton;

/// The look that the action area takes for one state of a card.
struct UpgradeActionStatePair {
    UpgradeActionState state = UpgradeActionState::Buy;
    ObjectToggle objectToggle;
};

/// The tool shop's one action area, under the list: buy or upgrade the current card's tool, equip it, or open its
/// exchange. The cost button only reports the press, and the shop has the upgrade pay.
class MineToolCurrencyButton : public engine::Component {
public:
    /// The exchange button was pressed on a paid tool that can be exchanged.
    inline static engine::Event<IAPMineToolPanel&> OnExchangeFound;

    // Authored.
    engine::Ref<MultipleCurrencyButton> multipleCurrencyButton;
    /// Opens the exchange.
    engine::Ref<engine::Button> upgradeButton;
    /// Equips.
    engine::Ref<engine::Button> selectButton;
    engine::Ref<engine::Label> priceText;
    UpgradeActionState upgradeActionState = UpgradeActionState::Buy;
    /// Switched on before the state's own look, to put every other look away.
    ObjectToggle defaultToggle;
    std::vector<UpgradeActionStatePair> pairs;
    /// On while the current card's tool is in the player's hands.
    ToggleStarterPack selectedActivity;

    void UpdateButton(engine::Ref<MineToolPanel> card);
    void LoadActivities(UpgradeActionState state);
    void OnSelectButtonClick();
    void OnUpgradeButtonClick();
    /// Shows the current card again.
    void TryReloadPanel();
    void PlaySound();

    engine::Ref<MineToolPanel> CurrentPanel() const { return _current; }

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnCurrencyChanged(engine::Ref<Currency>) { TryReloadPanel(); }

    engine::Ref<MineToolPanel> _current;
};

}  // namespace game
