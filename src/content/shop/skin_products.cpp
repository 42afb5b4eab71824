#include "content/shop/product_families.h"

namespace content::products {

// The skins' products, one per look, with the skin's id in `customId`.
void SkinProducts(ProductList& /*list*/) {}

}  // namespace content::products
