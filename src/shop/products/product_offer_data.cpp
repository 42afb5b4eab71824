/*
 * Lists the fields of each offer's remote record under their serialized names, after those of
 * BaseRemoteItem.
 */
#include "shop/products/product_offer_data.h"

#include "engine/data/json.h"

namespace game {

void PremiumPackOfferData::Fields(engine::FieldList& f) {
    BaseRemoteItem::Fields(f);
    f("showDelay", showDelay);
    f("showAfterFirstInter", showAfterFirstInter);
    f("showAfterFirstInterDelay", showAfterFirstInterDelay);
    f("showAfterIapPurchase", showAfterIapPurchase);
    f("showAfterIapPurchaseDelay", showAfterIapPurchaseDelay);
    f("activityData", activityData);
}

void MachinePackOfferData::Fields(engine::FieldList& f) {
    BaseRemoteItem::Fields(f);
    f("showDelay", showDelay);
    f("activityData", activityData);
}

// This record has no activityData, in line with CurrencyBundleProductOffer, which answers nullopt
// for its conditions.
void CurrencyBundleOfferData::Fields(engine::FieldList& f) {
    BaseRemoteItem::Fields(f);
    f("showDelay", showDelay);
}

}  // namespace game
