#pragma once

#include "activity.h"

namespace game {
class MineToolPanel;
class MineToolUpgradePanelController;
}  // namespace game

namespace playtest {

/// Keeps the strongest tool that there is money for in the hands: opens the tool shop, leafs to the card, and buys,
/// upgrades or equips it. A tool's level is bought only while it costs no more than the next level of power would
/// be worth.
class ToolShopping : public Activity {
public:
    std::optional<Move> Consider(const Sight& sight) override;

private:
    /// The card to act on, if any.
    engine::Ref<game::MineToolPanel> Choose() const;

    engine::Ref<game::MineToolUpgradePanelController> _shop;
};

}  // namespace playtest
