#include "content/shop/mine_tool_products.h"

#include "content/shop/product_families.h"

namespace content::products {

// The products of the paid mine tools. Each is bought once and kept; which tool it grants is the tool holder's
// pairing, in content/characters/mine_tools.cpp.
void MineToolProducts(ProductList& list) {
    constexpr auto kNonConsumable = game::IAPProductType::NonConsumable;
    Add(list, kCrystalPickaxe, kNonConsumable, "$2.99");
    game::IAPProductItem& drill = Add(list, kCrystalDrill, kNonConsumable, "$5.99");
    // The trade is the same drill: whoever has either has the drill, and whoever bought the drill is not offered it.
    game::IAPProductItem& trade = Add(list, kCrystalDrillTrade, kNonConsumable, "$2.99");
    drill.containsThisProduct = {trade};
    trade.dependencyProducts = {drill};
}

}  // namespace content::products
