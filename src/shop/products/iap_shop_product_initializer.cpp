/*
 * Works on a panel's cards as a group: sets them up once, drops those that are gone, and passes on
 * refreshes, purchases and availability checks. Cards may destroy themselves during these calls,
 * so each use tests for that first. When cards still wait for the store at the end of Init, a
 * listener of its own prunes the list again once the products have loaded; StopWaiting ends that
 * wait on load, assignment and destruction.
 */
#include "shop/products/iap_shop_product_initializer.h"

#include <algorithm>
#include <utility>

#include "engine/world/scene_object.h"
#include "shop/products/iap_manager.h"
#include "shop/products/iap_shop_product.h"

namespace game {
namespace {

// A destroyed card can still be referenced for a while, so an empty reference and an object on its
// way out count alike.
bool IsGone(const engine::Ref<IAPShopProduct>& card) { return !card || card->GetObject().IsBeingDestroyed(); }

bool IsWaiting(const engine::Ref<IAPShopProduct>& card) { return !IsGone(card) && !card->IsInitialized(); }

}  // namespace

// The listener is not copied: its callback holds the address of the source, and its id is the
// source's to remove.
IAPShopProductInitializer::IAPShopProductInitializer(const IAPShopProductInitializer& other)
    : products(other.products), Initialized(other.Initialized) {}

IAPShopProductInitializer& IAPShopProductInitializer::operator=(const IAPShopProductInitializer& other) {
    if (this == &other) return *this;
    // Ends the old wait before the list is replaced, since that wait was for the old cards.
    StopWaiting();
    products = other.products;
    Initialized = other.Initialized;
    return *this;
}

IAPShopProductInitializer::~IAPShopProductInitializer() { StopWaiting(); }

void IAPShopProductInitializer::Init() {
    if (Initialized) return;
    // Goes over a copy, so that code run by a card may change the list without breaking the loop.
    for (const auto& card : std::vector(products)) {
        if (!IsGone(card)) card->Init();
    }
    std::erase_if(products, IsGone);
    Initialized = true;

    // The cards that wait for the store listened first, so they have finished, or gone, when this hears it.
    if (!IAPManager::AreProductsLoaded() && std::ranges::any_of(products, IsWaiting))
        _storeListener = IAPManager::OnProductsLoaded.Add([this] { OnProductsLoaded(); });
}

void IAPShopProductInitializer::OnProductsLoaded() {
    StopWaiting();
    std::erase_if(products, IsGone);
}

void IAPShopProductInitializer::StopWaiting() {
    if (_storeListener == engine::ListenerId::None) return;
    // The id is reset as it is handed over, so a later call, such as the one from the destructor,
    // returns early and removes nothing twice.
    IAPManager::OnProductsLoaded.Remove(std::exchange(_storeListener, engine::ListenerId::None));
}

void IAPShopProductInitializer::Refresh() {
    for (const auto& card : std::vector(products)) {
        if (!IsGone(card)) card->TryRefresh();
    }
}

void IAPShopProductInitializer::TryPurchase(std::string_view shortId) {
    const auto card = std::ranges::find_if(
        products, [&](const auto& each) { return !IsGone(each) && each->item && each->item->id == shortId; });
    // An id without a card is ignored.
    if (card != products.end()) (*card)->TryPurchase();
}

bool IAPShopProductInitializer::IsProductsAvailable() {
    for (const auto& card : std::vector(products)) {
        if (IsGone(card)) return false;
        // The refresh comes before the check because it can destroy a bought card and so make it
        // unavailable. The loop stops at the first failure, and the cards after it are not
        // refreshed.
        card->TryRefresh();
        if (!card->IsAvailable()) return false;
    }
    return true;
}

bool IAPShopProductInitializer::ExecuteProductAction(const IAPProductItem& product,
                                                     IAPShopProductActionType action) const {
    // Matches the address of the product, not its id, and reads the card's state as it stands,
    // without a refresh.
    const auto card =
        std::ranges::find_if(products, [&](const auto& each) { return !IsGone(each) && each->item.Get() == &product; });
    if (card == products.end()) return false;
    switch (action) {
        case IAPShopProductActionType::AvailableCheck: return (*card)->IsAvailable();
    }
    return false;
}

}  // namespace game
