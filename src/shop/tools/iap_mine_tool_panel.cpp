/*
 * Answers the shop's questions about a paid tool from its product: a granted product, or granted
 * dependencies, stands for the top state, and upgrade levels play no part.
 */
#include "shop/tools/iap_mine_tool_panel.h"

#include "foundation/levels/level_extensions.h"
#include "shop/products/iap_manager.h"
#include "shop/products/iap_product_item.h"

namespace game {

bool ToolExchangeInfo::Exchangeable() const { return exchangeable && LevelExtensions::IsUnlocked(SceneType::Dig2); }

UpgradeActionState IAPMineToolPanel::GetUpgradeActionState() {
    const bool isGranted = item && (item->ContainsPurchased() || item->IsDependenciesPurchased());
    return isGranted ? maxState : UpgradeActionState::IAPBuy;
}

// Unlike the base card's version, this one also shows the card again. Without a handler the card
// shows; with a handler but no product it hides.
void IAPMineToolPanel::LoadActivity() {
    const bool isAvailable = !dependencyHandler || (item && dependencyHandler->IsAvailable(*item));
    isAvailable ? Show() : Hide();
}

std::string IAPMineToolPanel::IAPPrice() const {
    if (!item) return {};
    const OrbiskSDK::IAPProduct* product = IAPManager::StoreProduct(item->ProductId());
    return product ? product->PriceString : std::string();
}

void IAPMineToolPanel::SetActivityState(bool state) { showActivity.SetEnabled(state); }

}  // namespace game
