#include "shop/products/iap_panel_handler.h"

#include "engine/world/lookup.h"
#include "shop/products/iap_shop.h"
#include "shop/skins/skin_change_ui_controller.h"
#include "shop/tools/mine_tool_upgrade_panel_controller.h"

namespace game {

// Asked only around purchases and the hiding of a shop, so the search for the mine-tool shop costs little.
bool IAPPanelHandler::IsPanelShowing() {
    if (IAPShop::IsShowing || SkinChangeUIController::IsShowing) return true;
    const auto toolShop = engine::FindComponent<MineToolUpgradePanelController>();
    return toolShop && toolShop->IsShowing();
}

}  // namespace game
