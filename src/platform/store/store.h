#pragma once

#include <string>
#include <vector>

#include "engine/core/event.h"
#include "platform/core/service.h"
#include "platform/core/task.h"

namespace engine {
class FieldList;
}

namespace platform {

enum class StoreProductKind { Consumable, NonConsumable, Subscription };

/// A product as the game lists it for the store. A real store reads only the id and the kind, and takes the rest from
/// its own listing; the local store shows and charges these.
struct StoreListing {
    std::string id;
    StoreProductKind kind = StoreProductKind::Consumable;
    std::string title;
    /// Such as "$4.99". Without one the local store does not sell the product.
    std::string price;
};

/// A product that the store sells to this player.
struct StoreProduct {
    std::string id;
    StoreProductKind kind = StoreProductKind::Consumable;
    std::string title;
    /// As the store shows it to this player, such as "$4.99".
    std::string priceText;
    double price = 0;
    std::string currencyCode;
};

/// A paid purchase.
struct StorePurchase {
    std::string transactionId;
    std::string productId;
    StoreProductKind kind = StoreProductKind::Consumable;
    /// Paid in an earlier run, which ended before the game had finished it.
    bool isRestored = false;

    void Fields(engine::FieldList& f);
};

/// The platform's store. Every event comes on the main thread.
///
/// A purchase raises onPurchaseStarted, then onPurchaseSucceeded or onPurchaseFailed, then onPurchaseFinished. On
/// success the game delivers the product, records durably that it did, and calls Finish. Until then the store keeps the
/// purchase, and delivers it again after the next Start.
class Store : public Service<Store> {
public:
    // Error names of a failed purchase.
    static constexpr char kCancelled[] = "UserCancelled";
    static constexpr char kUnavailable[] = "ProductUnavailable";
    static constexpr char kNotStarted[] = "NotStarted";

    static Store& Local();

    /// With the product's id.
    engine::Event<const std::string&> onPurchaseStarted;
    engine::Event<const StorePurchase&> onPurchaseSucceeded;
    /// With the product's id and the error's name.
    engine::Event<const std::string&, const std::string&> onPurchaseFailed;
    /// With the product's id.
    engine::Event<const std::string&> onPurchaseFinished;

    /// Answers with those of the listed products that the store sells. The purchases that were paid and not finished
    /// are delivered again after that.
    virtual Task<std::vector<StoreProduct>> Start(std::vector<StoreListing> listings) = 0;
    /// One purchase runs at a time: another request meanwhile is refused, and raises nothing.
    virtual bool IsPurchasing() const = 0;
    virtual void Purchase(const std::string& productId) = 0;
    /// The game has delivered the purchase and recorded that. A consumable may then be bought again.
    virtual void Finish(const StorePurchase& purchase) = 0;
};

}  // namespace platform
