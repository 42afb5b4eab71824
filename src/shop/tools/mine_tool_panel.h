#pragma once

#include <memory>
#include <string>
#include <vector>

#include "foundation/levels/level_extensions.h"
#include "idle/views/character_upgrade_view.h"
#include "presentation/ui/toggles.h"

namespace engine {
struct Sprite;
}

namespace game {

class CurrencyLayoutHandler;
class FillBarController;
class IAPMineToolPanel;
class IAPProductItem;
class MineScrollSnapperPanel;
class MineToolItem;

/// What a tool's card offers. The owned states are Upgrade, Max and IAPMax.
enum class UpgradeActionState { Buy, Upgrade, Max, Locked, IAPBuy, IAPMax };

bool IsOwnedState(UpgradeActionState state);

/// Whether a tool is on sale in the levels that the player has reached. Once it is, it stays so.
class MineToolDependencyHandler : public engine::Component {
public:
    // Authored.
    SceneTypeStateContainer stateContainer;

    bool IsAvailable();
    /// For paid tools; every other tool is available whatever its product.
    virtual bool IsAvailable(const IAPProductItem& item) const;

private:
    bool _isAvailable = false;
};

/// The card of one pickaxe or drill in the tool shop: bought and upgraded with game currency, then equipped. The
/// shop's one action area acts on whichever card the list has snapped to, so the card has no button of its own.
class MineToolPanel : public CharacterUpgradeView {
public:
    inline static engine::Event<> OnPanelUpdated;

    // Authored.
    engine::Ref<MineScrollSnapperPanel> panel;
    /// On while the tool is owned.
    ToggleStarterPack showActivity;
    /// On while the tool is in the player's hands.
    ToggleStarterPack selectedActivity;
    engine::Ref<MineToolItem> mineToolItem;
    /// Lays out one star for each level, as zero-cost entries.
    engine::Ref<CurrencyLayoutHandler> starHandler;
    std::shared_ptr<engine::Sprite> starIconEnabled;
    std::shared_ptr<engine::Sprite> starIconDisabled;
    /// Reported at the last level.
    UpgradeActionState maxState = UpgradeActionState::Max;
    /// All of these must be at their last level before this tool can be bought.
    std::vector<engine::Ref<MineToolPanel>> maxDependencyTools;
    engine::Ref<MineToolDependencyHandler> dependencyHandler;

    /// The first set-up, run by the shop once the player's tools are ready. Later calls do nothing.
    void InitAll();
    bool IsInitialized() const { return _initialized; }
    /// The card's listeners, which the shop keeps while it is enabled.
    void Sub();
    void Unsub() override;

    void ForceLoad() override { Reload(); }
    void Reload() override;
    /// Hides a card whose tool is not on sale here. It never shows one.
    virtual void LoadActivity();
    /// A tool that is free is bought and equipped the first time its card is set up while on sale.
    void TryGetFreeUpgrade();
    void LoadSelectActivity();

    virtual UpgradeActionState GetUpgradeActionState();
    UpgradeActionState State() { return GetUpgradeActionState(); }
    bool IsLocked();
    bool IsSelected() const;
    const std::string& ToolId() const;
    /// Puts the tool into the player's hands.
    void SelectTool();

    void UpgradeWithFeedback() override;
    bool CanBuyWithCurrency() override;
    /// How the tool is paid for.
    virtual std::string IAPPrice() const;
    /// True, with the card, for a paid tool that has been granted and may now be exchanged for its upgraded version.
    bool IsExchangeable(engine::Ref<IAPMineToolPanel>& card);
    bool IsExchangeable();

    void SetShowing(bool) {}

    const std::vector<engine::Ref<FillBarController>>& Stars() const { return _stars; }

protected:
    void OnEnable() override { Reload(); }
    void OnDisable() override {}
    void OnUpgraded() override;
    // The cards share the shop's cost button.
    void LoadBuyButtonCosts() override {}
    void SubscribeBuyButton() override {}
    void UnsubscribeBuyButton() override {}
    void SetValueText(const std::string& text) override;

    virtual void InitStars();
    virtual void UpdateStars(bool animated);
    /// Owned or not, from the state.
    void SetActivityState();
    virtual void SetActivityState(bool state);

    bool IsAvailableHere();

    std::vector<engine::Ref<FillBarController>> _stars;
    bool _initialized = false;
};

}  // namespace game
