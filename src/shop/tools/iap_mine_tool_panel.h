#pragma once

#include "foundation/states/state_condition.h"
#include "shop/tools/mine_tool_panel.h"
#include "shop/tools/tool_exchange_info.h"

namespace game {

class IAPProductItem;

/// The card of a tool that the store sells. It shows the tool at its top state once the product is granted, and waits
/// for that otherwise: the card's own product card buys it.
class IAPMineToolPanel : public MineToolPanel {
public:
    // Authored.
    engine::Ref<IAPProductItem> item;
    ToolExchangeInfo toolExchangeInfo;

    UpgradeActionState GetUpgradeActionState() override;
    bool CanBuyWithCurrency() override { return false; }
    /// Plays the feedback and changes nothing: the store sells the tool.
    void UpgradeWithFeedback() override { PlayFeedbacks(); }
    void LoadActivity() override;
    /// The store's price, or nothing while the store has not listed the product.
    std::string IAPPrice() const override;

protected:
    using MineToolPanel::SetActivityState;
    void InitStars() override {}
    void UpdateStars(bool) override {}
    void SetActivityState(bool state) override;
};

/// A paid tool is on sale while all of its conditions hold.
class IAPMineToolDependencyHandler : public MineToolDependencyHandler {
public:
    // Authored.
    StateConditionHandler activityHandler;

    bool IsAvailable(const IAPProductItem&) const override { return activityHandler.IsAvailable(); }
};

}  // namespace game
