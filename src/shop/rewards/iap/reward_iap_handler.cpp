#include "shop/rewards/iap/reward_iap_handler.h"

#include "shop/products/iap_shop_product.h"

namespace game {

void RewardIAPHandler::Init() {
    if (!productInitializer.Initialized) _cardCount = productInitializer.products.size();
    productInitializer.Init();
    for (const engine::Ref<IAPShopProduct>& card : productInitializer.products) {
        if (card && card->IsAvailable()) card->onPurchased.Add(this, &RewardIAPHandler::OnPurchased);
    }
}

void RewardIAPHandler::LoadProductActivity() {
    if (productInitializer.Initialized) productActivity.SetEnabled(CanShow());
}

bool RewardIAPHandler::CanShow() {
    // A card that removed itself leaves the list, and an emptied list would count as all there.
    return productInitializer.products.size() == _cardCount && productInitializer.IsProductsAvailable();
}

}  // namespace game
