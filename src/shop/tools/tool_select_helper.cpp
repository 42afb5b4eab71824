/*
 * Makes a tool the equipped one by saving its id, either on a direct call or when the product it
 * belongs to reports a purchase.
 */
#include "shop/tools/tool_select_helper.h"

#include "foundation/ids/id_holder.h"
#include "foundation/saving/persist_manager.h"
#include "shop/products/iap_shop_product.h"

namespace game {

void ToolSelectHelper::SelectTool() {
    if (idHolder) PersistManager::Instance()->SetCurrentEquippedToolId(idHolder->id);
}

void IAPToolHelper::OnEnable() {
    if (!_isClaimed && product) product->onPurchased.Add(this, &IAPToolHelper::OnPurchased);
}

void IAPToolHelper::OnDisable() {
    if (product) product->onPurchased.Remove(this, &IAPToolHelper::OnPurchased);
}

// The claimed flag outlives a disable, so enabling the component again does not subscribe it a
// second time.
void IAPToolHelper::OnPurchased() {
    if (_isClaimed) return;
    if (toolSelectHelper) toolSelectHelper->SelectTool();
    product->onPurchased.Remove(this, &IAPToolHelper::OnPurchased);
    _isClaimed = true;
}

}  // namespace game
