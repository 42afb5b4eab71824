/*
 * Combines the panels' own showing states, so a panel must clear its state before it calls
 * InvokePanelHide.
 */
#include "shop/products/iap_panel_handler.h"

#include "shop/products/iap_shop.h"
#include "shop/skins/skin_change_ui_controller.h"
#include "shop/tools/mine_tool_upgrade_panel_controller.h"

namespace game {

bool IAPPanelHandler::IsPanelShowing() {
    return IAPShop::IsShowing || SkinChangeUIController::IsShowing || MineToolUpgradePanelController::IsPanelShowing();
}

}  // namespace game
