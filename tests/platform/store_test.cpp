/*
 * Plays both the game and the paying player against the local store. The fixture writes the
 * store's purchase events into one list, so a test can compare their exact order. A purchase runs
 * from Purchase() through a sheet, where the test taps Buy() or Cancel(), to events in a later
 * frame; the game then calls Finish() on what it received. Until then the ledger on disk keeps a
 * paid purchase, and the next start delivers it again. The store is a shared instance, so
 * Restart() plays a new run by reopening the data folder and calling Start() again.
 */
#include <fmt/format.h>

#include <fstream>
#include <sstream>
#include <thread>

#include "engine/storage/settings_file.h"
#include "platform/store/local_store.h"
#include "platform/store/store_sheet.h"
#include "support/world_test.h"

namespace platform {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

constexpr char kGems[] = "game.gems";
constexpr char kCrown[] = "game.crown";

/// The local store as the game sees it, with every event it raises written down.
class StoreTest : public virtual support::WorldTest {
protected:
    StoreTest() {
        store.onPurchaseStarted.Add([this](const std::string& id) { Note("started " + id); });
        store.onPurchaseSucceeded.Add([this](const StorePurchase& purchase) {
            // The suffix lets the event list tell a redelivery from a fresh sale.
            Note(fmt::format("succeeded {}{}", purchase.productId, purchase.isRestored ? " again" : ""));
            purchases.push_back(purchase);
        });
        store.onPurchaseFailed.Add(
            [this](const std::string& id, const std::string& error) { Note(fmt::format("failed {} {}", id, error)); });
        store.onPurchaseFinished.Add([this](const std::string& id) { Note("finished " + id); });
    }

    void Note(std::string event) {
        // The added words break the exact comparisons in the tests, so a callback on a wrong
        // thread fails them without a check of its own.
        if (std::this_thread::get_id() != mainThread) event += " off the main thread";
        events.push_back(std::move(event));
    }

    /// A new run: the store reads its ledger from the disk again.
    std::vector<StoreProduct> Start() {
        const auto task = store.Start({{kGems, StoreProductKind::Consumable, "Gems", "$4.99"},
                                       {kCrown, StoreProductKind::NonConsumable, "Crown", "$9.99"},
                                       {"game.unlisted", StoreProductKind::Consumable, "Unlisted", ""}});
        EXPECT_TRUE(RunUntil([&] { return task.IsDone(); }));
        return task.Succeeded() ? task.Result() : std::vector<StoreProduct>();
    }

    void Restart() {
        GetDataFolder().Reopen();
        Start();
        Step(2);
    }

    /// Buys and waits for the store's answer.
    void Buy(const std::string& id) {
        // Leaves the purchase unfinished; a test that wants it settled calls Finish() itself. A
        // failed ASSERT below leaves this helper and not the calling test.
        store.Purchase(id);
        ASSERT_TRUE(RunUntil([&] { return store.Sheet(); }));
        store.Sheet()->Buy();
        ASSERT_TRUE(RunUntil([&] { return !store.IsPurchasing(); }));
    }

    // Reads the file directly instead of asking the store, so it shows what has been written and
    // not what is held in memory. A missing file gives an empty string.
    std::string LedgerOnDisk() {
        std::ifstream file(GetDataFolder().SavePath(LocalStore::kLedgerFile));
        std::stringstream text;
        text << file.rdbuf();
        return text.str();
    }

    LocalStore& store = LocalStore::Instance();
    std::thread::id mainThread = std::this_thread::get_id();
    std::vector<std::string> events;
    std::vector<StorePurchase> purchases;
};

TEST_F(StoreTest, SellsTheListedProductsThatHaveAPrice) {
    const auto products = Start();
    // The third product given to Start() has no price text and is left out.
    ASSERT_EQ(products.size(), 2);
    EXPECT_EQ(products[0].id, kGems);
    EXPECT_EQ(products[0].priceText, "$4.99");
    EXPECT_DOUBLE_EQ(products[0].price, 4.99);
    EXPECT_EQ(products[1].kind, StoreProductKind::NonConsumable);
}

TEST_F(StoreTest, APurchaseAsksOnASheetAndIsOnTheDiskBeforeTheGameHearsOfIt) {
    Start();
    std::string ledgerAtSuccess;
    // Takes the ledger at the moment of the event; read after the purchase, it could not show that
    // the write came first.
    store.onPurchaseSucceeded.Add([&](const StorePurchase&) { ledgerAtSuccess = LedgerOnDisk(); });

    store.Purchase(kGems);
    EXPECT_TRUE(store.IsPurchasing());
    ASSERT_TRUE(RunUntil([&] { return store.Sheet(); }));
    const StoreSheetContent& sheet = store.Sheet()->Content();
    EXPECT_EQ(sheet.title, "Gems");
    EXPECT_EQ(sheet.price, "$4.99");
    EXPECT_STREQ(StoreSheet::kNotice, "Test store: no money is taken");
    RunFor(1);
    EXPECT_THAT(events, ElementsAre("started game.gems"));

    store.Sheet()->Buy();
    store.Sheet()->Buy();  // A second tap in the same frame counts for nothing.
    ASSERT_TRUE(RunUntil([&] { return !store.IsPurchasing(); }));
    EXPECT_THAT(events, ElementsAre("started game.gems", "succeeded game.gems", "finished game.gems"));
    ASSERT_EQ(purchases.size(), 1);
    EXPECT_FALSE(purchases[0].transactionId.empty());
    EXPECT_THAT(ledgerAtSuccess, HasSubstr(purchases[0].transactionId));
    EXPECT_FALSE(engine::SceneObject::Find("StoreSheet"));
}

// One cause of failure and how far the purchase gets: buys counts only where showsSheet is true,
// and expected is the error text the game must receive. Declined, for example, shows the sheet, is
// confirmed with Buy(), and then fails with PaymentDeclined.
struct Failure {
    const char* name;
    std::string productId;
    bool showsSheet;
    bool buys;
    std::string purchaseError;
    std::string expected;
};

class StoreFailureTest : public StoreTest, public testing::WithParamInterface<Failure> {};

TEST_P(StoreFailureTest, FailsBetweenStartedAndFinishedAndKeepsNothing) {
    const Failure& failure = GetParam();
    store.options.purchaseError = failure.purchaseError;
    Start();
    store.Purchase(failure.productId);
    // Some cases show no sheet, so this runs a fixed two frames instead of waiting for one.
    Step(2);
    ASSERT_EQ(bool(store.Sheet()), failure.showsSheet);
    if (failure.showsSheet) failure.buys ? store.Sheet()->Buy() : store.Sheet()->Cancel();
    ASSERT_TRUE(RunUntil([&] { return !store.IsPurchasing(); }));

    const std::string& id = failure.productId;
    EXPECT_THAT(events,
                ElementsAre("started " + id, fmt::format("failed {} {}", id, failure.expected), "finished " + id));
    EXPECT_THAT(store.UnfinishedPurchases(), IsEmpty());
    // A purchase wrongly kept in the ledger would be delivered by this restart and land in
    // purchases.
    Restart();
    EXPECT_THAT(purchases, IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Causes, StoreFailureTest,
                         testing::Values(Failure{"Cancelled", kGems, true, false, "", Store::kCancelled},
                                         Failure{"UnknownId", "game.nothing", false, false, "", Store::kUnavailable},
                                         Failure{"NoPrice", "game.unlisted", false, false, "", Store::kUnavailable},
                                         Failure{"Declined", kCrown, true, true, "PaymentDeclined", "PaymentDeclined"}),
                         [](const testing::TestParamInfo<Failure>& info) { return info.param.name; });

TEST_F(StoreTest, BeforeItHasStartedAPurchaseFails) {
    // Start() has not been called, yet the failure still comes between started and finished.
    store.Purchase(kGems);
    ASSERT_TRUE(RunUntil([&] { return !store.IsPurchasing(); }));
    EXPECT_THAT(events, ElementsAre("started game.gems", "failed game.gems NotStarted", "finished game.gems"));
}

/// The install's settings ask for a slow store before the store is first used.
struct SlowSettings : public virtual support::WorldTest {
    SlowSettings() { engine::SettingsFile::Set("local_store", LocalStore::Options{.delay = 2}); }
};

// The order of the bases matters. The virtual WorldTest is built once and first, then SlowSettings
// stores the delay, and then StoreTest's member calls LocalStore::Instance(). With the two
// swapped, that call would come before the settings were written.
class SlowStoreTest : public SlowSettings, public StoreTest {};

TEST_F(SlowStoreTest, EveryAnswerWaitsAndASecondRequestIsRefused) {
    LocalStore& slow = store;
    ASSERT_EQ(slow.options.delay, 2);

    const auto products = slow.Start({{kGems, StoreProductKind::Consumable, "Gems", "$4.99"}});
    // Just short of the 2 s delay, while 1.8 + 0.4 = 2.2 s is just past it. The same pair brackets
    // the sheet and the answer below.
    RunFor(1.8f);
    EXPECT_FALSE(products.IsDone());
    RunFor(0.4f);
    ASSERT_TRUE(products.Succeeded());

    slow.Purchase(kGems);
    // Refused without an event, since the first purchase is still open; the call is counted all
    // the same, which makes 2.
    slow.Purchase(kCrown);
    RunFor(1.8f);
    EXPECT_FALSE(slow.Sheet());
    RunFor(0.4f);
    ASSERT_TRUE(slow.Sheet());
    slow.Sheet()->Buy();
    RunFor(1.8f);
    EXPECT_TRUE(slow.IsPurchasing());
    EXPECT_THAT(events, ElementsAre("started game.gems"));
    RunFor(0.4f);
    EXPECT_FALSE(slow.IsPurchasing());
    EXPECT_THAT(events, ElementsAre("started game.gems", "succeeded game.gems", "finished game.gems"));
    EXPECT_EQ(slow.calls.Count("Purchase"), 2);
}

// The store is paid as the player confirms; a game that dies before the slow answer hears of it at the next start.
TEST_F(SlowStoreTest, APurchaseConfirmedBeforeTheGameDiedIsPaidAndDeliveredAtTheNextStartOnce) {
    Start();
    store.Purchase(kCrown);
    ASSERT_TRUE(RunUntil([&] { return store.Sheet(); }, 3));
    store.Sheet()->Buy();
    // Well inside the 2 s answer delay: the ledger has the purchase while the game has heard
    // nothing but started.
    RunFor(0.5f);
    ASSERT_THAT(store.UnfinishedPurchases(), testing::SizeIs(1));
    EXPECT_THAT(LedgerOnDisk(), HasSubstr(store.UnfinishedPurchases()[0].transactionId));
    EXPECT_THAT(events, ElementsAre("started game.crown"));

    Restart();  // The answer was on its way.
    RunFor(2.5f);
    // A redelivery raises succeeded alone, with no second started and no finished.
    EXPECT_THAT(events, ElementsAre("started game.crown", "succeeded game.crown again"));
    ASSERT_EQ(purchases.size(), 1);
    store.Finish(purchases[0]);
    RunFor(2.5f);
    EXPECT_EQ(purchases.size(), 1) << "the first run's answer is not heard after the restart";

    purchases.clear();
    Restart();
    RunFor(2.5f);
    EXPECT_THAT(purchases, IsEmpty());
    EXPECT_THAT(store.OwnedProducts(), ElementsAre(kCrown));
}

TEST_F(StoreTest, AFinishedNonConsumableIsOwnedAfterARestartAndAFinishedConsumableIsGone) {
    Start();
    Buy(kCrown);
    Buy(kGems);
    for (const StorePurchase& purchase : purchases) store.Finish(purchase);
    purchases.clear();

    Restart();
    EXPECT_THAT(purchases, IsEmpty());
    // Finishing uses up the gems but leaves the crown owned, as a non-consumable stays with the
    // player.
    EXPECT_THAT(store.OwnedProducts(), ElementsAre(kCrown));
    EXPECT_THAT(store.UnfinishedPurchases(), IsEmpty());
}

TEST_F(StoreTest, APurchasePaidButNotFinishedBeforeTheGameDiedIsDeliveredAtTheNextStartOnce) {
    Start();
    Buy(kGems);
    ASSERT_EQ(purchases.size(), 1);
    const std::string transaction = purchases[0].transactionId;
    purchases.clear();
    events.clear();

    Restart();  // The game died without finishing it.
    EXPECT_THAT(events, ElementsAre("succeeded game.gems again"));
    ASSERT_EQ(purchases.size(), 1);
    // The unchanged transaction id lets a game recognize a purchase it has already seen.
    EXPECT_EQ(purchases[0].transactionId, transaction);
    EXPECT_TRUE(purchases[0].isRestored);
    store.Finish(purchases[0]);
    purchases.clear();

    Restart();
    EXPECT_THAT(purchases, IsEmpty());
    EXPECT_THAT(store.UnfinishedPurchases(), IsEmpty());
}

}  // namespace
}  // namespace platform
