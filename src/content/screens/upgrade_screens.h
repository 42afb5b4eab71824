#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "content/art/ui_kit.h"

namespace game {
class BuildingUpgradePopup;
class CharacterItem;
class CharacterUpgradeView;
class Popup;
class UpgradePanel;
}  // namespace game

namespace content {
struct Hud;
}

/// The screens that sell upgrades and helpers. All popups start hidden.
namespace content::upgrade_screens {

/// The player's and the helpers' upgrades, with the button that opens them. It lasts the whole run.
void AddUpgrades(const Hud& hud);

/// A card for a stretching column, with the upgrade's controller on it. It is named by the upgrade id, and its button
/// "Buy". An upgrade must not be on sale in two rows at once.
game::CharacterUpgradeView& UpgradeRow(kit::Node parent, std::string_view upgradeId);
game::UpgradePanel& UpgradePanel(kit::Node parent, std::string name, const std::vector<std::string>& upgradeIds);

/// Its button is named "Hire".
game::Popup& HirePopup(kit::Node parent, std::string name, game::CharacterItem& character);
/// Sells a building's levels, with a star for each. Its button is named "Buy". A benefit is shown in place of the
/// stat's name and value.
game::BuildingUpgradePopup& BuildingPopup(kit::Node parent, std::string name, std::string title, int levelCount,
                                          std::string benefit = {});

}  // namespace content::upgrade_screens
