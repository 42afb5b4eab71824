/*
 * Acts out a store against a ledger on disk. Start loads the ledger, answers with the priced
 * listings and redelivers what was paid and not finished. A purchase moves through delayed steps:
 * the sheet, the player's answer with the payment, then success or failure, and both of these free
 * the store for the next one. Each step carries the number of the run it began in and drops out
 * once another Start has changed it. Finish marks the ledger entry, which ends its redelivery.
 */
#include "platform/store/local_store.h"

#include <algorithm>
#include <cstdlib>
#include <optional>

#include "engine/core/log.h"
#include "engine/data/guid.h"
#include "engine/storage/data_folder.h"
#include "engine/storage/save_store.h"
#include "engine/storage/settings_file.h"
#include "platform/core/call_later.h"
#include "platform/store/store_sheet.h"

namespace platform {
namespace {

const engine::Setting<LocalStore::Options> kOptions("local_store", {});

constexpr char kLedgerKey[] = "Ledger";
constexpr char kCurrencyCode[] = "USD";

/// "$4.99" gives 4.99.
double PriceOf(const std::string& text) {
    std::string number;
    for (const char c : text) {
        // Currency signs, spaces and thousands commas fall away: "$1,299.00" becomes "1299.00" and
        // gives 1299.
        if ((c >= '0' && c <= '9') || c == '.') number += c;
    }
    return number.empty() ? 0 : std::strtod(number.c_str(), nullptr);
}

}  // namespace

Store& Store::Local() { return LocalStore::Instance(); }

// isRestored is left out because it describes a delivery, not the purchase: DeliverUnfinished sets
// it on copies.
void StorePurchase::Fields(engine::FieldList& f) {
    f("transactionId", transactionId);
    f("productId", productId);
    f("kind", kind);
}

void LocalStore::LedgerEntry::Fields(engine::FieldList& f) {
    f("purchase", purchase);
    f("isFinished", isFinished);
}

void LocalStore::Options::Fields(engine::FieldList& f) {
    f("delay", delay);
    f("purchaseError", purchaseError);
}

LocalStore::LocalStore() : options(kOptions.Get()) {}

LocalStore& LocalStore::Instance() {
    static LocalStore instance;
    return instance;
}

Task<std::vector<StoreProduct>> LocalStore::Start(std::vector<StoreListing> listings) {
    calls.Record("Start", {std::to_string(listings.size())});
    _listings = std::move(listings);
    _ledger = SavedLedger();
    // A purchase still open from the run before is let go here. Its remaining steps stop at their
    // run check and never reach End, so nothing else would free the store.
    _purchasing.clear();
    _isStarted = false;

    std::vector<StoreProduct> products;
    for (const StoreListing& listing : _listings) {
        if (listing.price.empty()) continue;
        products.push_back(
            {listing.id, listing.kind, listing.title, listing.price, PriceOf(listing.price), kCurrencyCode});
    }
    const Task<std::vector<StoreProduct>> task;
    // The count rises as the lambda is made, so this callback holds the new number and older ones
    // a smaller one. After two quick Starts, the first callback compares 1 with 2 and cancels its
    // task, and the second goes ahead.
    CallLater(options.delay, [this, task, products, run = ++_run] {
        if (run != _run) return task.Cancel();
        _isStarted = true;
        task.Complete(products);
        DeliverUnfinished();
    });
    return task;
}

void LocalStore::DeliverUnfinished() {
    // The loop walks a copy of the entries, so a handler may call Finish, or buy something that
    // grows the ledger, without disturbing it.
    for (StorePurchase purchase : UnfinishedPurchases()) {
        calls.Record("Redeliver", {purchase.productId, purchase.transactionId});
        purchase.isRestored = true;
        onPurchaseSucceeded.Raise(purchase);
    }
}

// Null stands both for an unknown id and for a listing without a price. The pointer leads into
// _listings, so it must not be kept across a Start.
const StoreListing* LocalStore::Listing(const std::string& productId) const {
    const auto listing = std::ranges::find(_listings, productId, &StoreListing::id);
    return listing != _listings.end() && !listing->price.empty() ? &*listing : nullptr;
}

void LocalStore::Purchase(const std::string& productId) {
    calls.Record("Purchase", {productId});
    if (IsPurchasing()) {
        engine::Log::Warning("The store refused to buy {}: {} is being bought.", productId, _purchasing);
        return;
    }
    // Set before the event, so that a handler which asks for another purchase is refused.
    _purchasing = productId;
    onPurchaseStarted.Raise(productId);
    CallLater(options.delay, [this, productId, run = _run] {
        if (run != _run) return;
        // These checks come after onPurchaseStarted, so a refused product still goes through the
        // full order of events, and Fail frees the store.
        if (!_isStarted) return Fail(productId, kNotStarted);
        if (!Listing(productId)) return Fail(productId, kUnavailable);
        ShowSheet(productId);
    });
}

void LocalStore::ShowSheet(const std::string& productId) {
    // Needs no null check, as Purchase has found the listing earlier in the same callback.
    const StoreListing& listing = *Listing(productId);
    StoreSheet& sheet = StoreSheet::Show({productId, listing.title, listing.price});
    sheet.onAnswered.Add([this, productId, run = _run](bool isBought) {
        // A sheet can stay open across a Start. Its answer then belongs to an old run, and nothing
        // is paid.
        if (run != _run) return;
        OnAnswered(productId, isBought);
    });
    _sheet = sheet;
}

// The store is paid as the player confirms, and answers later: a crash meanwhile leaves a purchase that was paid and
// not delivered, which the next start delivers.
void LocalStore::OnAnswered(const std::string& productId, bool isBought) {
    calls.Record(isBought ? "Buy" : "Cancel", {productId});
    const std::string error = isBought ? options.purchaseError : kCancelled;
    // An empty error means that the store gets paid. A cancel or a set purchaseError leaves this
    // empty and the ledger untouched.
    const std::optional<StorePurchase> paid = error.empty() ? std::optional(Pay(productId)) : std::nullopt;
    CallLater(options.delay, [this, productId, error, paid, run = _run] {
        if (run != _run) return;  // The paid purchase comes again after that start.
        paid ? Succeed(*paid) : Fail(productId, error);
    });
}

StorePurchase LocalStore::Pay(const std::string& productId) {
    const StorePurchase purchase{engine::NewGuid(), productId, Listing(productId)->kind};
    _ledger.push_back({purchase});
    SaveLedger();  // The game must not hear of a purchase that a crash could undo.
    return purchase;
}

void LocalStore::Succeed(const StorePurchase& purchase) {
    onPurchaseSucceeded.Raise(purchase);
    End(purchase.productId);
}

void LocalStore::Fail(const std::string& productId, const std::string& error) {
    onPurchaseFailed.Raise(productId, error);
    End(productId);
}

// The id must not be a reference to _purchasing, which is emptied before the event reads the id;
// the callers pass copies of their own. Clearing first lets a handler of onPurchaseFinished start
// the next purchase, while one of onPurchaseSucceeded or onPurchaseFailed would still be refused.
void LocalStore::End(const std::string& productId) {
    _purchasing.clear();
    onPurchaseFinished.Raise(productId);
}

void LocalStore::Finish(const StorePurchase& purchase) {
    calls.Record("Finish", {purchase.productId, purchase.transactionId});
    const auto entry = std::ranges::find_if(
        _ledger, [&](const LedgerEntry& each) { return each.purchase.transactionId == purchase.transactionId; });
    // An unknown transaction or a second Finish changes nothing and writes nothing.
    if (entry == _ledger.end() || entry->isFinished) return;

    // A consumable may be bought again; anything else is owned for good.
    entry->isFinished = true;
    SaveLedger();
}

std::vector<StorePurchase> LocalStore::UnfinishedPurchases() const {
    std::vector<StorePurchase> purchases;
    for (const LedgerEntry& entry : _ledger) {
        if (!entry.isFinished) purchases.push_back(entry.purchase);
    }
    return purchases;
}

std::vector<std::string> LocalStore::OwnedProducts() const {
    std::vector<std::string> owned;
    for (const LedgerEntry& entry : _ledger) {
        // A paid purchase does not count as owned until the game has finished it.
        if (entry.isFinished && entry.purchase.kind != StoreProductKind::Consumable) {
            owned.push_back(entry.purchase.productId);
        }
    }
    return owned;
}

std::vector<LocalStore::LedgerEntry> LocalStore::SavedLedger() {
    return engine::SaveStore::LoadOwnOrDefault(kLedgerKey, kLedgerFile, std::vector<LedgerEntry>());
}

void LocalStore::SaveLedger() const {
    engine::SaveStore::Save(kLedgerKey, _ledger, kLedgerFile);
    engine::DataFolder::Flush();
}

}  // namespace platform
