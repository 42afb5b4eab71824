/*
 * Takes store purchases from the request to the saved grant, and keeps the lists that ownership is
 * judged by. At registration it loads the saved list, announces the products already owned and
 * sends the store its listings; BuyProduct then asks for a sale, and the store's events drive the
 * rest. A successful sale is delivered to disk, then announced, then finished, in that order. The
 * settings, product lists and delivered transactions are static, so look-ups need no instance, and
 * the live registry empties them when it is destroyed.
 */
#include "shop/products/iap_manager.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/storage/data_folder.h"
#include "engine/storage/save_store.h"
#include "foundation/remote/remote_manager.h"
#include "foundation/saving/persist_manager.h"
#include "foundation/settings/game_settings.h"
#include "foundation/states/game_state_invoker.h"
#include "idle/economy/idle_inventory.h"
#include "platform/store/store.h"
#include "shop/products/iap_product_data.h"
#include "shop/products/iap_settings.h"
#include "shop/products/iap_shop_product.h"
#include "shop/products/product_giveaway_handler.h"

namespace game {
namespace {

constexpr char kSavedProductsKey[] = "IAP";
/// Kept beside the player's totals, in the same file, so that one write can hold both a purchase's currency and the
/// note that it was paid out.
constexpr char kDeliveredKey[] = "DeliveredPurchases";
/// Enough to cover the purchases that a crash can leave unfinished.
constexpr size_t kDeliveredKept = 32;

bool Contains(const std::vector<std::string>& list, std::string_view value) {
    return std::ranges::find(list, value) != list.end();
}

platform::StoreProductKind KindOf(IAPProductType type) {
    switch (type) {
        case IAPProductType::NonConsumable: return platform::StoreProductKind::NonConsumable;
        case IAPProductType::Subscription: return platform::StoreProductKind::Subscription;
        case IAPProductType::Consumable: break;
    }
    return platform::StoreProductKind::Consumable;
}

IAPProductType TypeOf(platform::StoreProductKind kind) {
    switch (kind) {
        case platform::StoreProductKind::NonConsumable: return IAPProductType::NonConsumable;
        case platform::StoreProductKind::Subscription: return IAPProductType::Subscription;
        case platform::StoreProductKind::Consumable: break;
    }
    return IAPProductType::Consumable;
}

// The remote entry is found by the short id; an absent entry or an empty title falls back to that
// id.
std::string TitleOf(const IAPProductItem& item) {
    const RemoteProductData* entry = RemoteManager::Config().iapProducts.products.Find(item.id);
    return entry && !entry->title.empty() ? entry->title : item.id;
}

}  // namespace

// Settings and look-ups.

game::IAPSettings& IAPManager::IAPSettings() {
    // The settings are cached only once found. Until then each call looks again and returns the
    // shared empty object, so callers can loop over the products without a null check.
    if (!_settings) {
        const GameSettings* settings = GameSettings::CurrentSetting();
        _settings = settings ? settings->iapSettings : engine::Ref<game::IAPSettings>();
    }
    static game::IAPSettings none;
    return _settings ? *_settings : none;
}

engine::Ref<IAPProductItem> IAPManager::FindProduct(std::string_view productId) {
    for (const auto& item : IAPSettings().iapProductItems) {
        // The comparison is with the full id, not the short one. Free items are passed over, so a
        // store sale cannot resolve to one.
        if (item && !item->free && item->ProductId() == productId) return item;
    }
    return {};
}

// The saved list.

void IAPManager::LoadPurchasedData() {
    // The flag is raised before the work, so the body runs once per run and a nested call returns
    // at once.
    if (std::exchange(_isSavedListLoaded, true)) return;
    _savedProducts = engine::SaveStore::LoadOrDefault(kSavedProductsKey,
                                                      GameSettings::AppendFilePath(kSavedProductsKey), _savedProducts);
    bool isAdded = false;
    for (const auto& item : IAPSettings().iapProductItems) {
        if (!item || item->free || !ProductGiveawayHandler::IsProductClaimed(item->ProductId())) continue;
        // Added without saving, so that several claims cost one write after the loop; the |= keeps
        // an earlier true when a later id is already listed.
        isAdded |= TryAddProductId(item->ProductId(), false);
    }
    if (isAdded) SaveData();
}

void IAPManager::SaveData() {
    engine::SaveStore::Save(kSavedProductsKey, _savedProducts, GameSettings::AppendFilePath(kSavedProductsKey));
}

bool IAPManager::TryAddProductId(const std::string& productId, bool save) {
    if (Contains(_savedProducts, productId)) return false;
    _savedProducts.push_back(productId);
    if (save) SaveData();
    return true;
}

bool IAPManager::IsPurchaseSaved(const std::string& productId) {
    return PersistManager::HasInstance() && Contains(PersistManager::Instance()->FreeRewards(), productId);
}

bool IAPManager::IsProductPurchaseSaved(const std::string& productId) {
    LoadPurchasedData();
    return !_savedProducts.empty() && Contains(_savedProducts, productId);
}

bool IAPManager::IsAnyProductPurchased(const std::vector<engine::Ref<IAPProductItem>>& products) {
    return std::ranges::any_of(products, [](const auto& product) { return product && product->IsPurchased(); });
}

const OrbiskSDK::IAPProduct* IAPManager::StoreProduct(std::string_view productId) {
    // The pointer leads into the static map and holds until the map is cleared, by a new answer
    // from the store or by OnDestroy. Copy the product to keep it longer.
    const auto product = _storeProducts.find(productId);
    return product != _storeProducts.end() ? &product->second : nullptr;
}

// Start-up.

void IAPManager::RegisterInstance() {
    Singleton::RegisterInstance();
    if (GetObject().IsBeingDestroyed()) return;  // A second registry.

    // The flag is static and outlives a registry. Left true by one that was destroyed during a
    // purchase, it would make BuyProduct refuse every product.
    IsProductProcessing = false;
    LoadPurchasedData();
    InvokeProducts();
    StartStore();
}

void IAPManager::OnEnable() {
    if (GetObject().IsBeingDestroyed()) return;
    platform::Store& store = platform::Store::Get();
    store.onPurchaseStarted.Add(this, &IAPManager::OnStoreStarted);
    store.onPurchaseSucceeded.Add(this, &IAPManager::OnStoreSucceeded);
    store.onPurchaseFailed.Add(this, &IAPManager::OnStoreFailed);
    store.onPurchaseFinished.Add(this, &IAPManager::OnStoreFinished);
    IAPShopProduct::OnPurchased.Add(this, &IAPManager::OnCardPurchased);
}

void IAPManager::OnDisable() {
    platform::Store& store = platform::Store::Get();
    store.onPurchaseStarted.Remove(this, &IAPManager::OnStoreStarted);
    store.onPurchaseSucceeded.Remove(this, &IAPManager::OnStoreSucceeded);
    store.onPurchaseFailed.Remove(this, &IAPManager::OnStoreFailed);
    store.onPurchaseFinished.Remove(this, &IAPManager::OnStoreFinished);
    IAPShopProduct::OnPurchased.Remove(this, &IAPManager::OnCardPurchased);
}

// The saved list stays marked as loaded: a later registry keeps to what this run has learnt. What the store sells it
// asks again.
void IAPManager::OnDestroy() {
    // A second registry being destroyed must leave the live one's shared state alone.
    if (!HasInstance() || Instance().Get() != this) return;
    _settings = {};
    _savedProducts.clear();
    // Reset to no value, not to an empty list, so that the next use reads the file again.
    _deliveredTransactions.reset();
    _storeProducts.clear();
    _areProductsLoaded = false;
}

void IAPManager::StartStore() {
    std::vector<platform::StoreListing> listings;
    for (const auto& item : IAPSettings().iapProductItems) {
        if (!item || item->free) continue;
        listings.push_back({item->ProductId(), KindOf(item->iapProductType), TitleOf(*item), item->editorPrice});
    }
    // The continuation captures nothing and touches only static members, so it does not need this
    // registry to be alive when the store answers.
    platform::Store::Get().Start(std::move(listings)).Then([](const auto& task) {
        if (task.Status() == platform::TaskStatus::Cancelled) return;
        _storeProducts.clear();
        if (task.Succeeded()) {
            for (const platform::StoreProduct& sold : task.Result()) {
                OrbiskSDK::IAPProduct product(sold.id, TypeOf(sold.kind));
                product.PriceString = sold.priceText;
                product.Price = sold.price;
                product.CurrencyCode = sold.currencyCode;
                product.Title = sold.title;
                _storeProducts.emplace(sold.id, product);
            }
        } else {
            engine::Log::Warning("The store could not say what it sells: {}. Its products are not offered.",
                                 task.Error());
        }
        // Set before the event so that listeners see it, and set after a failure too: in that case
        // the map is empty and StoreProduct finds nothing.
        _areProductsLoaded = true;
        OnProductsLoaded.Raise();
    });
}

// The store's answers.

OrbiskSDK::IAPProduct IAPManager::RecordOf(const std::string& productId) {
    // Listeners get a record even when the store's list has not arrived: the id with the type from
    // the settings, or consumable for an id that the game does not list.
    if (const OrbiskSDK::IAPProduct* product = StoreProduct(productId)) return *product;
    const auto item = FindProduct(productId);
    return {productId, item ? item->iapProductType : IAPProductType::Consumable};
}

void IAPManager::OnStoreStarted(const std::string&) {
    // Set before the event, so that listeners already see a purchase in progress; BuyProduct
    // refuses another until OnStoreFinished.
    IsProductProcessing = true;
    OnPurchaseStarted.Raise();
}

void IAPManager::OnStoreFailed(const std::string& productId, const std::string& error) {
    engine::Log::Info("The purchase of {} failed: {}.", productId, error);
    // The processing flag stays set here; OnStoreFinished clears it.
    OnPurchaseFailed.Raise(RecordOf(productId));
}

void IAPManager::OnStoreFinished(const std::string&) {
    IsProductProcessing = false;
    OnPurchaseFinished.Raise();
}

std::vector<std::string>& IAPManager::DeliveredTransactions() {
    // The returned list is the cached one itself: Deliver changes it in place and must save it
    // afterwards.
    if (!_deliveredTransactions) {
        _deliveredTransactions = engine::SaveStore::LoadOrDefault(kDeliveredKey, IdleInventory::FileInventoryPath(),
                                                                  std::vector<std::string>());
    }
    return *_deliveredTransactions;
}

void IAPManager::OnStoreSucceeded(const platform::StorePurchase& purchase) {
    const auto item = FindProduct(purchase.productId);
    if (!item) {
        // The store keeps it, and offers it again at the next start.
        engine::Log::Warning("The store sold {}, which the game does not know.", purchase.productId);
        return;
    }

    // Matters after a crash between Deliver and Finish: the purchase comes back with its id in the
    // list, so it is neither paid nor announced again, just finished.
    const bool isDelivered = Contains(DeliveredTransactions(), purchase.transactionId);
    const RemoteProductData* entry = RemoteManager::Config().iapProducts.products.Find(item->id);
    // A product without a remote entry has no gain to check and goes on to delivery.
    if (const std::string gain = entry ? entry->UndeliverableGain() : std::string(); !isDelivered && !gain.empty()) {
        // Paid for and not deliverable as it stands: the store keeps it unfinished, and offers it again at the next
        // start, when the remote values may have been mended.
        engine::Log::Warning("The store sold {}, whose remote gain of {} cannot be delivered; it is left unfinished.",
                             purchase.productId, gain);
        OnPurchaseFailed.Raise(RecordOf(purchase.productId));
        return;
    }
    if (!isDelivered) {
        Deliver(*item, purchase.transactionId);
        OrbiskSDK::IAPProduct product = RecordOf(purchase.productId);
        product.TransactionId = purchase.transactionId;
        OnPurchaseSuccess.Raise(product);
    }
    // Comes last because the store offers an unfinished purchase again; finishing it before the
    // delivery is on disk could lose it in a crash.
    platform::Store::Get().Finish(purchase);
}

void IAPManager::Deliver(const IAPProductItem& item, const std::string& transactionId) {
    // Done first and outside the batch: if a crash follows before the note is written, the
    // purchase is delivered again and Earn returns early on finding the id.
    if (!item.IsConsumable()) item.Earn();  // Saved to disk before it returns.

    {
        // The gains and the note that they were paid reach the inventory's file in one write, or a crash between two
        // would leave the gains without the note, and the next start would pay them again.
        const engine::SaveStore::Batch batch;
        if (const RemoteProductData* entry = RemoteManager::Config().iapProducts.products.Find(item.id);
            entry && IdleInventory::HasInstance()) {
            for (const CurrencyPair& pair : entry->gain) {
                if (pair.amount > 0)
                    IdleInventory::EarnCurrency(pair.amount, IdleInventory::GetCurrencyById(pair.currency, true));
            }
        }
        std::vector<std::string>& delivered = DeliveredTransactions();
        delivered.push_back(transactionId);
        // The oldest id goes first: with 32 kept, a 33rd drops the one at the front.
        if (delivered.size() > kDeliveredKept) delivered.erase(delivered.begin());
        engine::SaveStore::Save(kDeliveredKey, delivered, IdleInventory::FileInventoryPath());
    }
    // The batch has ended with its block, so its write comes before this flush, and
    // OnStoreSucceeded finishes the purchase only after this returns.
    engine::DataFolder::Flush();
}

// Grants.

void IAPManager::InvokeProducts() {
    bool isAnnounced = false;
    for (const auto& item : IAPSettings().iapProductItems) {
        // Free items and those without a purchased state are passed over, and an announced one is
        // not raised again, which lets Earn call this after each new grant.
        if (!item || item->free || !item->hasPurchasedState || Contains(_announced, item->id)) continue;
        if (!item->IsPurchased()) continue;
        // Noted before the state is set, so that a nested call cannot raise it twice.
        _announced.push_back(item->id);
        if (productInvoker) productInvoker->SetActiveState(item->purchasedState, true);
        isAnnounced = true;
    }
    if (isAnnounced) OnProductsGranted.Raise();
}

bool IAPManager::BuyProduct(const IAPProductItem& item) {
    if (item.free || IsProductProcessing) return false;
    platform::Store::Get().Purchase(item.ProductId());
    // True says only that the request was made; the outcome comes through the store's events.
    return true;
}

void IAPManager::OnCardPurchased(IAPShopProduct& card) {
    const IdInvoker& broadcast = card.item->free ? productPurchasedFree : productPurchasedIAP;
    if (!broadcast.id.empty()) broadcast.InvokeId();
}

// Selection.

void IAPManager::SelectProduct(IAPShopProduct& card) {
    // Both are kept, so either overload of IsProductSelected can answer for a tapped card.
    // Selecting a bare object replaces the object and leaves the last card.
    _lastSelectedProduct = card;
    _lastSelectedObject = card.GetObject();
}

void IAPManager::SelectProduct(engine::SceneObject& object) { _lastSelectedObject = object; }

bool IAPManager::IsProductSelected(const IAPShopProduct& card) const { return _lastSelectedProduct.Get() == &card; }

bool IAPManager::IsProductSelected(const engine::SceneObject& object) const {
    return _lastSelectedObject.Get() == &object;
}

}  // namespace game
