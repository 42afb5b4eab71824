/*
 * Decides whether the remote giveaways hold an entry for this player, looked up by Orbisk id, and
 * maps the records to their serialized field names.
 */
#include "shop/products/product_giveaway_data.h"

#include "engine/data/json.h"
#include "services_sdk/core/orbisk.h"

namespace game {

bool ProductGiveawayData::Enabled() const {
    if (!enabled || _foundNoCollection) return false;
    // Only a miss is remembered. A hit is looked up again on the next call, so a user id that
    // changes later can still turn the giveaways off.
    _foundNoCollection = !HasGiveawayCollection();
    return !_foundNoCollection;
}

bool ProductGiveawayData::HasGiveawayCollection() const {
    return !orbiskIdProductPairs.empty() && orbiskIdProductPairs.contains(GetUserId());
}

std::string ProductGiveawayData::GetUserId() { return OrbiskSDK::Orbisk::OrbiskId(); }

void GiveawayCollection::Fields(engine::FieldList& f) {
    f("productIds", productIds);
    f("currencyPairs", currencyPairs);
}

void ProductGiveawayData::Fields(engine::FieldList& f) {
    BaseRemoteItem::Fields(f);
    f("saveEnabled", saveEnabled);
    f("orbiskIdProductPairs", orbiskIdProductPairs);
}

}  // namespace game
