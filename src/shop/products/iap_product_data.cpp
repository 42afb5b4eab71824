/*
 * Reads the remote product entries and decides whether one can be offered: GetProduct passes an
 * entry that is listed, enabled and without a gain that UndeliverableGain reports.
 */
#include "shop/products/iap_product_data.h"

#include <fmt/format.h>

#include <set>

#include "engine/core/log.h"
#include "engine/data/json.h"
#include "idle/economy/idle_inventory.h"

namespace game {

std::string RemoteProductData::UndeliverableGain() const {
    // The first bad pair decides, its amount judged before its currency: 0 of "gold" gives "0
    // gold". An empty result means that no pair was refused.
    for (const CurrencyPair& pair : gain) {
        if (pair.amount <= 0) return fmt::format("{} {}", pair.amount, pair.currency);
        // Without a currency of that id the inventory would pay money in its place.
        if (IdleInventory::HasInstance() && !IdleInventory::GetCurrencyById(pair.currency, false)) {
            return fmt::format("{} of the unknown currency \"{}\"", pair.amount, pair.currency);
        }
    }
    return {};
}

const RemoteProductData* IAPProductData::GetProduct(std::string_view id) const {
    const RemoteProductData* product = products.Find(id);
    if (!product || !product->Enabled()) return nullptr;
    if (const std::string gain = product->UndeliverableGain(); !gain.empty()) {
        // The set is static, so a refused id is logged once per run however often it is asked for,
        // while the refusal itself is judged afresh at each call.
        static std::set<std::string, std::less<>> refused;
        if (refused.emplace(id).second) {
            engine::Log::Warning("The product {} is not offered: its remote gain of {} cannot be delivered.", id, gain);
        }
        return nullptr;
    }
    return product;
}

void RemoteProductData::Fields(engine::FieldList& f) {
    BaseRemoteItem::Fields(f);
    f("title", title);
    f("gain", gain);
    f("pay", pay);
}

void IAPProductData::Fields(engine::FieldList& f) { f("products", products); }

}  // namespace game
