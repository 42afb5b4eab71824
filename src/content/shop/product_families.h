#pragma once

#include <string>

#include "content/shop/products.h"
#include "shop/products/iap_product_item.h"

/// What the family files share.
namespace content::products {

/// A new product at the end of the list. The store's listing shows the price; a free product has none.
game::IAPProductItem& Add(ProductList& list, std::string id, game::IAPProductType type, std::string price);
/// Bought inside the game with its remote cost, and never saved: a consumable.
game::IAPProductItem& AddFree(ProductList& list, std::string id);
/// Raises the flag while the product is owned.
void SetPurchasedState(game::IAPProductItem& item, std::string_view flag);

}  // namespace content::products
