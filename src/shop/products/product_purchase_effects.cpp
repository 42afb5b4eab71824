/*
 * Reacts to purchases in two ways: one component switches its effects by whether its product is
 * granted, the other makes the card's product the current skin. The first listens to the manager's
 * event while it is enabled, the second to its own card from start to destruction.
 */
#include "shop/products/product_purchase_effects.h"

#include "foundation/saving/persist_manager.h"
#include "shop/products/iap_manager.h"
#include "shop/products/iap_product_item.h"
#include "shop/products/iap_shop_product.h"

namespace game {

void ProductPurchaseActivitySetter::OnEnable() {
    IAPManager::OnPurchaseSuccess.Add(this, &ProductPurchaseActivitySetter::OnPurchaseSuccess);
}

void ProductPurchaseActivitySetter::OnDisable() {
    IAPManager::OnPurchaseSuccess.Remove(this, &ProductPurchaseActivitySetter::OnPurchaseSuccess);
}

void ProductPurchaseActivitySetter::LoadProduct() {
    // The purchased product is not passed in, so each purchase makes this ask again about its own
    // item.
    const bool isGranted = productItem->ContainsPurchased();
    activityEffects.SetActivity(isGranted);
    // A grant is for good: there is nothing more to hear.
    if (isGranted) SetEnabled(false);
}

void ProductPurchaseSkinSelector::OnStart() {
    iapShopProduct->onPurchased.Add(this, &ProductPurchaseSkinSelector::SelectSkin);
}

void ProductPurchaseSkinSelector::OnDestroy() {
    if (iapShopProduct) iapShopProduct->onPurchased.Remove(this, &ProductPurchaseSkinSelector::SelectSkin);
}

void ProductPurchaseSkinSelector::SelectSkin() {
    PersistManager::Instance()->SetCurrentSkinId(iapShopProduct->item->customId);
}

}  // namespace game
