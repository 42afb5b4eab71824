#include "shop/products/iap_shop_product_initializer.h"

#include <algorithm>

#include "engine/world/scene_object.h"
#include "shop/products/iap_shop_product.h"

namespace game {
namespace {

bool IsGone(const engine::Ref<IAPShopProduct>& card) { return !card || card->GetObject().IsBeingDestroyed(); }

}  // namespace

void IAPShopProductInitializer::Init() {
    if (Initialized) return;
    for (const auto& card : std::vector(products)) {
        if (!IsGone(card)) card->Init();
    }
    std::erase_if(products, IsGone);
    Initialized = true;
}

void IAPShopProductInitializer::Refresh() {
    for (const auto& card : std::vector(products)) {
        if (!IsGone(card)) card->TryRefresh();
    }
}

void IAPShopProductInitializer::TryPurchase(std::string_view shortId) {
    const auto card = std::ranges::find_if(
        products, [&](const auto& each) { return !IsGone(each) && each->item && each->item->id == shortId; });
    if (card != products.end()) (*card)->TryPurchase();
}

bool IAPShopProductInitializer::IsProductsAvailable() {
    for (const auto& card : std::vector(products)) {
        if (IsGone(card)) return false;
        card->TryRefresh();
        if (!card->IsAvailable()) return false;
    }
    return true;
}

bool IAPShopProductInitializer::ExecuteProductAction(const IAPProductItem& product,
                                                     IAPShopProductActionType action) const {
    const auto card =
        std::ranges::find_if(products, [&](const auto& each) { return !IsGone(each) && each->item.Get() == &product; });
    if (card == products.end()) return false;
    switch (action) {
        case IAPShopProductActionType::AvailableCheck: return (*card)->IsAvailable();
    }
    return false;
}

}  // namespace game
