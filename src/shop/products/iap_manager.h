#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/core/singleton.h"
#include "foundation/events/id_invoker.h"
#include "services_sdk/data/iap_product.h"

namespace platform {
struct StorePurchase;
}

namespace game {

class GameStateInvoker;
class IAPProductItem;
class IAPSettings;
class IAPShopProduct;

/// The product registry: which products are granted, the purchase events the rest of the game hears, the last card
/// the player tapped, and the go-between with the platform's store.
///
/// A store purchase is delivered here before anyone hears of it: a non-consumable or subscription is granted through
/// IAPProductItem::Earn, and the product's remote gains are credited, both saved to disk; only then is
/// OnPurchaseSuccess raised, and the store told that the purchase is finished. A purchase that a crash kept from being
/// finished comes again at the next start, and is delivered once.
class IAPManager : public KelvoStudio::Singleton<IAPManager> {
public:
    /// With the product's record, whose Id is the full product id.
    inline static engine::Event<const OrbiskSDK::IAPProduct&> OnPurchaseSuccess;
    inline static engine::Event<const OrbiskSDK::IAPProduct&> OnPurchaseFailed;
    inline static engine::Event<> OnPurchaseStarted;
    inline static engine::Event<> OnPurchaseFinished;
    /// The store has said which products it sells, or that it cannot say.
    inline static engine::Event<> OnProductsLoaded;
    /// A product was granted whose purchased state had not been raised in this run.
    inline static engine::Event<> OnProductsGranted;
    /// From OnPurchaseStarted to OnPurchaseFinished.
    inline static bool IsProductProcessing = false;

    // Authored.
    engine::Ref<GameStateInvoker> productInvoker;
    /// Broadcast after a card's purchase of a free product, and of one that is not.
    IdInvoker productPurchasedFree;
    IdInvoker productPurchasedIAP;

    /// Every product; empty when the game settings list none.
    static game::IAPSettings& IAPSettings();
    /// The non-free product with this full id, or an empty Ref.
    static engine::Ref<IAPProductItem> FindProduct(std::string_view productId);

    // The saved list of products that giveaways granted.
    static void LoadPurchasedData();
    static void SaveData();
    static bool TryAddProductId(const std::string& productId, bool save);
    /// Whether the player record's list of granted products holds the full id.
    static bool IsPurchaseSaved(const std::string& productId);
    /// Whether the giveaways' saved list holds the full id.
    static bool IsProductPurchaseSaved(const std::string& productId);
    /// False for an empty list.
    static bool IsAnyProductPurchased(const std::vector<engine::Ref<IAPProductItem>>& products);

    // What the store sells.
    static bool AreProductsLoaded() { return _areProductsLoaded; }
    /// By full id; null when the store does not sell it, or has not said yet.
    static const OrbiskSDK::IAPProduct* StoreProduct(std::string_view productId);

    /// Raises the purchased state of every granted product, once per run.
    void InvokeProducts();
    /// Asks the store to sell a product that is not free. Answers whether it was asked.
    bool BuyProduct(const IAPProductItem& item);

    void SelectProduct(IAPShopProduct& card);
    /// Keeps the card.
    void SelectProduct(engine::SceneObject& object);
    bool IsProductSelected(const IAPShopProduct& card) const;
    bool IsProductSelected(const engine::SceneObject& object) const;
    engine::Ref<IAPShopProduct> LastSelectedProduct() const { return _lastSelectedProduct; }

private:
    void RegisterInstance() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    void StartStore();
    void OnStoreStarted(const std::string& productId);
    void OnStoreSucceeded(const platform::StorePurchase& purchase);
    void OnStoreFailed(const std::string& productId, const std::string& error);
    void OnStoreFinished(const std::string& productId);
    void Deliver(const IAPProductItem& item, const std::string& transactionId);
    void OnCardPurchased(IAPShopProduct& card);

    static OrbiskSDK::IAPProduct RecordOf(const std::string& productId);
    static std::vector<std::string>& DeliveredTransactions();

    inline static std::vector<std::string> _savedProducts;
    inline static bool _isSavedListLoaded = false;
    inline static engine::Ref<game::IAPSettings> _settings;
    /// Loaded on first use.
    inline static std::optional<std::vector<std::string>> _deliveredTransactions;
    inline static std::map<std::string, OrbiskSDK::IAPProduct, std::less<>> _storeProducts;
    inline static bool _areProductsLoaded = false;

    engine::Ref<IAPShopProduct> _lastSelectedProduct;
    engine::Ref<engine::SceneObject> _lastSelectedObject;
    /// Short ids whose purchased state was raised in this run.
    std::vector<std::string> _announced;
};

}  // namespace game
