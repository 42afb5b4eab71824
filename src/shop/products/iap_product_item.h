#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/ref.h"
#include "foundation/ids/id_holder.h"
#include "services_sdk/data/iap_product.h"

namespace game {

class GameState;

using IAPProductType = OrbiskSDK::IAPProductType;

/// Products go by their short id in the remote configuration and the card look-ups, and by their full id everywhere
/// else.
namespace ProductIdHelper {
inline constexpr char kPrefix[] = "com.kelvostudio.tarnwick.";

std::string GetProductId(std::string_view shortId);
}  // namespace ProductIdHelper

/// The definition of one product of the shop.
class IAPProductItem : public IdHolder {
public:
    // Authored.
    /// The product's word in analytics events.
    std::string eventId;
    /// Skin products carry the skin's id here.
    std::string customId;
    /// What the stand-in store lists and charges; a real store takes the price from its own listing.
    std::string editorPrice;
    IAPProductType iapProductType = IAPProductType::Consumable;
    /// Bought inside the game with its remote `pay` cost, at once.
    bool free = false;
    bool hidePanel = false;
    float hideDelay = 0.1f;
    /// Raised once the product is granted; only for products that are not free.
    bool hasPurchasedState = false;
    engine::Ref<GameState> purchasedState;
    /// Once any of these is granted this product is no longer offered, and counts as granted.
    std::vector<engine::Ref<IAPProductItem>> dependencyProducts;
    /// Packs that include this product.
    std::vector<engine::Ref<IAPProductItem>> containsThisProduct;
    /// Variants of the same product.
    std::vector<engine::Ref<IAPProductItem>> varietyProduct;

    std::string ProductId() const { return ProductIdHelper::GetProductId(id); }
    bool IsConsumable() const { return iapProductType == IAPProductType::Consumable; }

    /// Granted by the store or a reward, or given to this player by a giveaway.
    bool IsPurchased() const;
    /// False for an empty list.
    static bool IsProductsPurchased(const std::vector<engine::Ref<IAPProductItem>>& products);
    bool IsAvailable() const { return !IsDependenciesPurchased(); }
    bool ContainsPurchased() const { return IsPurchased() || IsProductsPurchased(containsThisProduct); }
    bool AnyPurchased() const { return ContainsPurchased() || IsProductsPurchased(dependencyProducts); }
    bool VarietyPurchased() const { return IsPurchased() || IsProductsPurchased(varietyProduct); }
    bool IsDependenciesPurchased() const;

    /// Grants the product, and saves the grant at once: the store counts on it before it reports a purchase. Does
    /// nothing for a product that is granted already.
    void Earn() const;
    void SendEvent(std::string_view location, bool success) const;
};

}  // namespace game
