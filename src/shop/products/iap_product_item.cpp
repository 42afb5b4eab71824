/*
 * Builds full product ids, answers whether a product is owned, and records a grant. Earn writes
 * the id to the player record that IsPurchased consults first, so a new grant counts as owned at
 * once.
 */
#include "shop/products/iap_product_item.h"

#include <algorithm>

#include "engine/storage/data_folder.h"
#include "foundation/analytics/analytics_manager.h"
#include "foundation/analytics/event_id.h"
#include "foundation/saving/persist_manager.h"
#include "shop/products/iap_manager.h"
#include "shop/products/product_giveaway_handler.h"

namespace game {

std::string ProductIdHelper::GetProductId(std::string_view shortId) { return std::string(kPrefix).append(shortId); }

bool IAPProductItem::IsPurchased() const {
    const std::string productId = ProductId();
    if (IAPManager::IsPurchaseSaved(productId)) return true;
    if (ProductGiveawayHandler::IsProductClaimed(productId)) return true;
    // The giveaways' own list counts only while the giveaway allows it.
    return ProductGiveawayHandler::CanLoadSave() && IAPManager::IsProductPurchaseSaved(productId);
}

bool IAPProductItem::IsProductsPurchased(const std::vector<engine::Ref<IAPProductItem>>& products) {
    return std::ranges::any_of(products, [](const auto& product) { return product && product->IsPurchased(); });
}

// One owned dependency is enough, and an empty list answers false.
bool IAPProductItem::IsDependenciesPurchased() const { return IAPManager::IsAnyProductPurchased(dependencyProducts); }

void IAPProductItem::Earn() const {
    PersistManager& persist = *PersistManager::Instance();
    const std::string productId = ProductId();
    // A repeated delivery ends here, with no second id, no write and no announcement.
    if (std::ranges::find(persist.FreeRewards(), productId) != persist.FreeRewards().end()) return;

    // The list is copied, extended and handed back through the setter, not changed in place.
    std::vector<std::string> rewards = persist.FreeRewards();
    rewards.push_back(productId);
    persist.SetFreeRewards(rewards);
    persist.SaveToFile();  // Past the throttle, and onto the disk, before anyone is told.
    engine::DataFolder::Flush();
    // Comes last because InvokeProducts announces what IsPurchased reports, and that depends on
    // the record just changed. Without a registry the grant is still saved, and the next one
    // announces it when it registers.
    if (IAPManager::HasInstance()) IAPManager::Instance()->InvokeProducts();
}

void IAPProductItem::SendEvent(std::string_view location, bool success) const {
    if (!AnalyticsManager::HasInstance()) return;
    AnalyticsManager::Instance()->SendEvent(EventId::Block(), eventId, location, EventId::IAP,
                                            success ? EventId::Buy : EventId::Fail, true);
}

}  // namespace game
