#include "shop/rewards/iap/reward_iap_handler.h"

#include "shop/products/iap_shop_product.h"

namespace game {

void RewardIAPHandler::Init() {
    productInitializer.Init();
    for (const engine::Ref<IAPShopProduct>& card : productInitializer.products) {
        if (card && card->IsAvailable()) card->onPurchased.Add(this, &RewardIAPHandler::OnPurchased);
    }
}

void RewardIAPHandler::LoadProductActivity() {
    if (productInitializer.Initialized) productActivity.SetEnabled(productInitializer.IsProductsAvailable());
}

}  // namespace game
