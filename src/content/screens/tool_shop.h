#pragma once

#include "content/art/ui_widget.h"

namespace game {
class MineToolUpgradePanelController;
class ToolButton;
class ToolExchangeController;
}  // namespace game

namespace engine {
class CanvasGroup;
}

namespace content {

struct ToolShop {
    game::MineToolUpgradePanelController& controller;
    /// The window, which another popup can put away.
    engine::CanvasGroup& window;
};

/// The tool shop: a card for each pickaxe and drill on sale, with its stars and damage, and one action area under them
/// that buys, upgrades or equips the card in view, or offers a paid tool's upgraded version. `canvas` fills the
/// screen, above the level's own. Put the shop into the level, so that it is enabled when the player starts.
ToolShop AddToolShop(kit::Node canvas);

/// The exchange popup of the shop's paid tools, which opens over it.
game::ToolExchangeController& AddToolExchange(kit::Node canvas, const ToolShop& shop);

/// The level's button for the shop, in a feature column. It opens the shop once the tutorial is over, and says so
/// before that; the hint goes on `canvas`.
game::ToolButton& AddToolButton(kit::Node column, kit::Node canvas, game::MineToolUpgradePanelController& shop);

}  // namespace content
