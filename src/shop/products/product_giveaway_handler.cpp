/*
 * Reads this player's giveaway from the remote config on each query, behind the data's own Enabled
 * check.
 */
#include "shop/products/product_giveaway_handler.h"

#include <algorithm>

#include "foundation/remote/remote_manager.h"
#include "shop/products/product_giveaway_data.h"

namespace game {

const GiveawayCollection* ProductGiveawayHandler::GetGiveawayCollection() {
    const ProductGiveawayData& data = RemoteManager::Config().productGiveawayData;
    // Enabled has to be asked first: it proves that the map has this player's id, which the lookup
    // in GetGiveawayCollection relies on. The pointer leads into the config's own map, so the
    // caller does not own it.
    return data.Enabled() ? &data.GetGiveawayCollection() : nullptr;
}

bool ProductGiveawayHandler::IsProductClaimed(const std::string& productId) {
    if (productId.empty()) return false;
    const GiveawayCollection* collection = GetGiveawayCollection();
    return collection && std::ranges::find(collection->productIds, productId) != collection->productIds.end();
}

bool ProductGiveawayHandler::CanLoadSave() {
    const ProductGiveawayData& data = RemoteManager::Config().productGiveawayData;
    return data.Enabled() && data.saveEnabled;
}

}  // namespace game
