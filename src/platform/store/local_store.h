#pragma once

#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "platform/core/call_log.h"
#include "platform/store/store.h"

namespace engine {
class FieldList;
}

namespace platform {

class StoreSheet;

/// A store that takes no money: each purchase asks the player on a sheet that says so. Like a real store it keeps the
/// purchases it was paid for in a ledger of its own, which every change writes to disk before the game hears of it.
/// As with a real store, a purchase is paid when the player confirms it on the sheet, and the game hears of it only
/// with the answer; a purchase whose answer a crash cut off is delivered again after the next Start.
class LocalStore : public Store {
public:
    /// A purchase that the store was paid for. The ledger keeps them all, as a store's order history does.
    struct LedgerEntry {
        StorePurchase purchase;
        /// The game has delivered it.
        bool isFinished = false;

        void Fields(engine::FieldList& f);
    };

    /// The setting "local_store".
    struct Options {
        /// Real seconds before each answer: the product list, the sheet, and the result of the player's choice.
        double delay = 0;
        /// When given, every purchase that the player confirms fails with this error's name.
        std::string purchaseError;

        void Fields(engine::FieldList& f);
    };

    /// The ledger's file in the save store.
    static constexpr char kLedgerFile[] = "LocalStore";

    static LocalStore& Instance();

    Options options;
    CallLog calls;

    /// Reads the ledger afresh, as a new run would.
    Task<std::vector<StoreProduct>> Start(std::vector<StoreListing> listings) override;
    bool IsPurchasing() const override { return !_purchasing.empty(); }
    void Purchase(const std::string& productId) override;
    void Finish(const StorePurchase& purchase) override;

    /// The sheet that waits for the player's answer, if any.
    engine::Ref<StoreSheet> Sheet() const { return _sheet; }
    /// Paid and not finished.
    std::vector<StorePurchase> UnfinishedPurchases() const;
    /// The non-consumables and subscriptions that were bought and finished.
    std::vector<std::string> OwnedProducts() const;
    /// The ledger as it is on the disk, also before the store has started.
    static std::vector<LedgerEntry> SavedLedger();

private:
    LocalStore();

    const StoreListing* Listing(const std::string& productId) const;
    void ShowSheet(const std::string& productId);
    void OnAnswered(const std::string& productId, bool isBought);
    StorePurchase Pay(const std::string& productId);
    void Succeed(const StorePurchase& purchase);
    void Fail(const std::string& productId, const std::string& error);
    void End(const std::string& productId);
    void DeliverUnfinished();
    void SaveLedger() const;

    std::vector<StoreListing> _listings;
    std::vector<LedgerEntry> _ledger;
    std::string _purchasing;
    engine::Ref<StoreSheet> _sheet;
    bool _isStarted = false;
    /// Each Start counts up, so that answers meant for an earlier one are dropped.
    int _run = 0;
};

}  // namespace platform
