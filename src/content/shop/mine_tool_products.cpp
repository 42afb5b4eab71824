#include "content/shop/product_families.h"

namespace content::products {

// The products of the paid mine tools.
void MineToolProducts(ProductList& /*list*/) {}

}  // namespace content::products
