#include "shop/products/iap_product_data.h"

#include "engine/data/json.h"

namespace game {

const RemoteProductData* IAPProductData::GetProduct(std::string_view id) const {
    const RemoteProductData* product = products.Find(id);
    return product && product->Enabled() ? product : nullptr;
}

void RemoteProductData::Fields(engine::FieldList& f) {
    BaseRemoteItem::Fields(f);
    f("title", title);
    f("gain", gain);
    f("pay", pay);
}

void IAPProductData::Fields(engine::FieldList& f) { f("products", products); }

}  // namespace game
