#pragma once

#include <string_view>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/ref.h"

namespace game {

class IAPProductItem;
class IAPShopProduct;

enum class IAPShopProductActionType { AvailableCheck };

/// The cards of one panel.
struct IAPShopProductInitializer {
    // Authored.
    std::vector<engine::Ref<IAPShopProduct>> products;

    bool Initialized = false;

    IAPShopProductInitializer() = default;
    IAPShopProductInitializer(std::vector<engine::Ref<IAPShopProduct>> cards) : products(std::move(cards)) {}
    /// A copy has its own wait for the store.
    IAPShopProductInitializer(const IAPShopProductInitializer& other);
    IAPShopProductInitializer& operator=(const IAPShopProductInitializer& other);
    ~IAPShopProductInitializer();

    /// Once: cards that are not offered remove themselves, and leave the list. The cards of the store's products
    /// finish when the store has said what it sells, and those that go then leave the list too.
    void Init();
    void Refresh();
    /// On the first card of the product.
    void TryPurchase(std::string_view shortId);
    /// Whether every card is there and may be bought, after a refresh. True for no cards.
    bool IsProductsAvailable();
    /// Whether the first card of the product may be bought; false when there is none.
    bool ExecuteProductAction(const IAPProductItem& product, IAPShopProductActionType action) const;

private:
    void OnProductsLoaded();
    void StopWaiting();

    engine::ListenerId _storeListener = engine::ListenerId::None;
};

}  // namespace game
