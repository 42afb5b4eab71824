#include <fmt/format.h>

#include <filesystem>

#include "content/art/ui_kit.h"
#include "content/scenes/scenes.h"
#include "content/screens/device_sheets.h"
#include "content/screens/placeholder_ads.h"
#include "content/shop/ads.h"
#include "content/shop/products.h"
#include "engine/data/asset_file.h"
#include "engine/storage/background_writer.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "platform/store/local_store.h"
#include "platform/store/store_sheet.h"
#include "services_sdk/core/orbisk.h"
#include "shop/ads/ads_manager.h"
#include "shop/products/giveaway_claimer.h"
#include "shop/products/iap_manager.h"
#include "shop/products/iap_settings.h"
#include "shop/products/iap_shop_product.h"
#include "shop/products/iap_shop_product_initializer.h"
#include "shop/products/product_giveaway_data.h"
#include "shop/products/product_giveaway_handler.h"
#include "support/boot_test.h"
#include "support/hud_test.h"

namespace game {
namespace {

namespace products = content::products;
namespace fs = std::filesystem;
using content::currencies::kDiamond;
using content::currencies::kGold;
using content::currencies::kMoney;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

std::string Short(const std::string& productId) {
    return productId.substr(std::string(ProductIdHelper::kPrefix).size());
}

/// Whether a listener made now finds the flag raised.
class FlagProbe : public virtual support::WorldTest {
protected:
    bool IsFlagHeld(std::string_view flag) {
        engine::SceneObject& probe = Build("Probe", [flag](engine::SceneObject& root) {
            content::flags::AddListener(root, {content::flags::Held(flag)});
        });
        const bool held = probe.GetComponent<GameStateListener>()->IsStateActive();
        engine::Destroy(probe);
        return held;
    }
};

/// The shipped products and remote configuration, the local store with its sheet on screen, and the registry.
class ProductsTest : public support::HudTest, public FlagProbe {
protected:
    /// The extra remote parameters go over the shipped ones.
    explicit ProductsTest(const std::function<std::string()>& extraRemote = {}) {
        Settings().iapSettings = products::Settings();
        SetRemote(engine::ReadAssetFile<engine::RawJson>("remote_config.json").text);
        if (extraRemote) {
            // The giveaways are keyed by the player's id, which the services give once they are ready.
            OrbiskSDK::Orbisk::Initialize();
            EXPECT_TRUE(RunUntil(OrbiskSDK::Orbisk::IsReady));
            SetRemote(extraRemote());
        }
        platform::StoreSheet::buildView = content::BuildStoreSheet;
        // Ahead of the registry: the moment at which the store has been paid and the game has delivered nothing.
        platform::Store::Get().onPurchaseSucceeded.Add([this](const platform::StorePurchase&) {
            if (atPaid) atPaid();
        });
        IAPManager::OnPurchaseStarted.Add([this] { events.push_back("started"); });
        IAPManager::OnPurchaseSuccess.Add([this](const auto& product) {
            events.push_back("success " + Short(product.Id));
            if (atSuccess) atSuccess();
        });
        IAPManager::OnPurchaseFailed.Add(
            [this](const auto& product) { events.push_back("failed " + Short(product.Id)); });
        IAPManager::OnPurchaseFinished.Add([this] { events.push_back("finished"); });
        IAPShopProduct::OnPurchased.Add([this](IAPShopProduct& card) { events.push_back("played " + card.item->id); });
        StartRegistry();
    }

    void StartRegistry() {
        Build("Products", products::BuildProductRegistry);
        Step(3);
        ASSERT_TRUE(IAPManager::AreProductsLoaded());
    }

    ~ProductsTest() override {
        platform::LocalStore::Instance().options.delay = 0;
        engine::BackgroundWriter::WriteEachVersion({});
    }

    /// A card on a canvas of its own, which initialises itself.
    /// A product that was never listed with the store, as one that the game gives and does not sell.
    static IAPProductItem& Unlisted() {
        static IAPProductItem& item = []() -> IAPProductItem& {
            auto& made = engine::Assets::Create<IAPProductItem>("Product unlisted");
            made.id = made.eventId = "unlisted";
            made.iapProductType = IAPProductType::NonConsumable;
            return made;
        }();
        return item;
    }

    /// Its card, initialised by hand.
    IAPShopProduct& UnlistedCard() {
        return Card(products::kStarterBundle, [](IAPShopProduct& card) {
            card.selfInit = false;
            card.item = Unlisted();
        });
    }

    IAPShopProduct& Card(std::string_view id, const std::function<void(IAPShopProduct&)>& author = {}) {
        IAPShopProduct* card = nullptr;
        const int index = ++_cards;
        Build(fmt::format("Card{}", index), [&](engine::SceneObject& root) {
            const auto canvas = content::kit::ScreenCanvas(root, 10 + index);
            const auto button = content::kit::TextButton(canvas, "CardButton", "Buy")
                                    .At(engine::align::kCenter, {0, 300 - 130.0f * index});
            card = &root.AddComponent<IAPShopProduct>();
            card->item = products::Get(id);
            card->button = button;
            card->priceText = content::kit::PlainText(button, "Price", "");
            card->selfInit = true;
            if (author) author(*card);
        });
        Step(2);
        return *card;
    }

    void TapCard(const IAPShopProduct& card) {
        RunFor(0.2f);  // The button comes back 0.15 s after the card is enabled.
        Tap(*card.button);
    }

    /// Taps the card, and then the sheet's button.
    void BuyWithSheet(const IAPShopProduct& card, std::string_view answer = "BuyButton") {
        TapCard(card);
        ASSERT_TRUE(RunUntil([] { return engine::SceneObject::Find("StoreSheet"); }));
        Step(2);
        Tap(Named(answer));
        ASSERT_TRUE(RunUntil([] { return !IAPManager::IsProductProcessing; }));
        Step();
    }

    /// What a crash at this moment would leave of the saves.
    void Snapshot(int index = 0) { DataFolderCopy(GetDataFolder().Root() + "/data", SnapshotPath(index)); }

    /// From now on, the writer puts every version of a file on the disk as it comes, as though it ran between any two
    /// saves, and a snapshot follows each: all that a crash could leave. Answers how many there are so far.
    const int& SnapshotEachWrite() {
        engine::BackgroundWriter::WriteEachVersion([this](const std::string&) { Snapshot(++_snapshots); });
        return _snapshots;
    }

    /// The registry, the player record and the economy start again from the disk, or from a snapshot.
    void Restart(bool fromSnapshot = false, int snapshot = 0) {
        engine::Destroy(*engine::SceneObject::Find("Products"));
        engine::Destroy(Persist().GetObject());
        Step();
        GetDataFolder().Reopen();
        if (fromSnapshot) DataFolderCopy(SnapshotPath(snapshot), GetDataFolder().Root() + "/data");
        Spawn<PersistManager>();
        RestartEconomy();
        StartRegistry();
    }

    static void DataFolderCopy(const std::string& from, const std::string& to) {
        fs::remove_all(to);
        fs::copy(from, to, fs::copy_options::recursive);
    }

    static std::vector<std::string> Unfinished() {
        std::vector<std::string> ids;
        for (const auto& purchase : platform::LocalStore::Instance().UnfinishedPurchases()) {
            ids.push_back(Short(purchase.productId));
        }
        return ids;
    }

    std::vector<std::string> events;
    std::function<void()> atPaid;
    std::function<void()> atSuccess;

private:
    std::string SnapshotPath(int index) { return fmt::format("{}/snapshot-{}", GetDataFolder().Root(), index); }

    int _cards = 0;
    int _snapshots = 0;
};

TEST_F(ProductsTest, AFreeProductIsBoughtAtOnceWithGameCurrencyAndStaysOnSale) {
    IAPShopProduct& card = Card(products::kMoneyExchangeSmall, [](IAPShopProduct& authored) {
        authored.purchasedActionType = OnPurchasedActionType::Destroy;
    });
    int claims = 0;
    card.onClaimComplete.Add([&] { ++claims; });
    Earn(7, kDiamond);
    const int money = Total(kMoney);

    TapCard(card);
    EXPECT_THAT(events, ElementsAre("played money_exchange_small"));
    EXPECT_EQ(Total(kDiamond), 2);
    EXPECT_EQ(Total(kMoney), money + 800);
    EXPECT_FALSE(card.button->Interactable());
    RunFor(0.2f);
    EXPECT_TRUE(card.button->Interactable());
    EXPECT_TRUE(card.IsAvailable()) << "a consumable stays on sale whatever its purchased action";
    EXPECT_EQ(claims, 0);
    RunFor(1.4f);
    EXPECT_EQ(claims, 1);

    // Two diamonds do not pay for five.
    EXPECT_FALSE(card.TryPurchase());
    EXPECT_EQ(Total(kDiamond), 2);
    EXPECT_EQ(Total(kMoney), money + 800);
}

TEST_F(ProductsTest, AFreeCardThatGoesToThePopupSendsItselfThereOnlyWhenThePlayerCanPay) {
    IAPShopProduct& card = Card(products::kGoldExchange, [](IAPShopProduct& authored) { authored.sendToPopup = true; });
    int sent = 0;
    IAPShopProduct::OnSendToPopupClicked.Add([&](IAPShopProduct&) { ++sent; });

    EXPECT_FALSE(card.TryPurchase());
    EXPECT_EQ(sent, 0) << "the missing currency comes first";
    Earn(10, kDiamond);
    EXPECT_FALSE(card.TryPurchase());
    EXPECT_EQ(sent, 1);
    EXPECT_EQ(Total(kDiamond), 10);
    EXPECT_THAT(events, IsEmpty());
}

TEST_F(ProductsTest, AStorePackShowsTheStorePriceAndPaysOnceThroughTheSheet) {
    IAPShopProduct& card = Card(products::kMoneyPackSmall);
    EXPECT_EQ(card.priceText->Text(), "$0.99");
    const int money = Total(kMoney);

    TapCard(card);
    EXPECT_TRUE(IAPManager::IsProductProcessing);
    ASSERT_TRUE(RunUntil([] { return engine::SceneObject::Find("StoreSheet"); }));
    Step(2);
    EXPECT_THAT(engine::ui::VisibleTexts(), Contains("Test store: no money is taken"));
    EXPECT_THAT(engine::ui::VisibleTexts(), Contains("$0.99"));
    EXPECT_EQ(Total(kMoney), money);
    Tap(Named("BuyButton"));
    ASSERT_TRUE(RunUntil([] { return !IAPManager::IsProductProcessing; }));

    EXPECT_THAT(events, ElementsAre("started", "success money_pack_small", "played money_pack_small", "finished"));
    EXPECT_EQ(Total(kMoney), money + 1000);
    EXPECT_THAT(Unfinished(), IsEmpty());
    RunFor(3);
    EXPECT_EQ(Total(kMoney), money + 1000) << "the flying icons credit nothing more";
}

TEST_F(ProductsTest, ACancelledPurchaseChangesNothingAndTheCardCanBeTappedAgain) {
    IAPShopProduct& card = Card(products::kGoldPackSmall);
    const int gold = Total(kGold);
    BuyWithSheet(card, "CancelButton");
    EXPECT_THAT(events, ElementsAre("started", "failed gold_pack_small", "finished"));
    EXPECT_EQ(Total(kGold), gold);
    RunFor(0.2f);
    EXPECT_TRUE(card.button->Interactable());
    EXPECT_TRUE(card.IsAvailable());
}

TEST_F(ProductsTest, ACardWhoseProductIsNotOfferedRemovesItself) {
    // The store has no record of a product that was never listed with it; the bundle is switched off remotely.
    RemoteProductData entry;
    entry.enabled = true;
    Remote().iapProducts.products.TryAdd(Unlisted().id, entry);
    Remote().iapProducts.products.Find(products::kStarterBundle)->enabled = false;
    const auto byHand = [](IAPShopProduct& card) { card.selfInit = false; };
    IAPShopProductInitializer panel{
        {UnlistedCard(), Card(products::kStarterBundle, byHand), Card(products::kGoldPackLarge, byHand)}};
    panel.Init();
    ASSERT_EQ(panel.products.size(), 1);
    EXPECT_EQ(panel.products[0]->item->id, products::kGoldPackLarge);
    Step();
    EXPECT_FALSE(engine::SceneObject::Find("Card1"));
    EXPECT_FALSE(engine::SceneObject::Find("Card2"));
    EXPECT_TRUE(panel.IsProductsAvailable());
}

// A pack that cannot give what it says is not sold: a gain of nothing or less, or of a currency that the game does not
// know, which the inventory would pay as money.
TEST_F(ProductsTest, APackWhoseGainCannotBeDeliveredIsNotOffered) {
    const std::vector<CurrencyPair> gains[] = {
        {{"diamond", -20}}, {{"diamond", 0}}, {{"rubies", 20}}, {{"", 20}}, {{"gold", 300}, {"diamond", -5}},
    };
    RemoteProductData& entry = *Remote().iapProducts.products.Find(products::kDiamondPackSmall);
    for (const auto& gain : gains) {
        entry.gain = gain;
        Card(products::kDiamondPackSmall);
    }
    entry.gain = {{"diamond", 20}};
    Card(products::kDiamondPackSmall);
    Step();
    for (int card = 1; card <= std::ssize(gains); ++card)
        EXPECT_FALSE(engine::SceneObject::Find(fmt::format("Card{}", card)));
    EXPECT_TRUE(engine::SceneObject::Find(fmt::format("Card{}", std::ssize(gains) + 1)));
    EXPECT_EQ(Logged("The product diamond_pack_small is not offered: its remote gain of -20 diamond"), 1);
}

// Paid for while its gain was sound, and delivered once that is spoilt: nothing is paid, the store keeps the purchase
// unfinished, and the first start with the gain mended pays it once.
TEST_F(ProductsTest, APaymentThatCannotBeDeliveredIsLeftUnfinishedUntilItCan) {
    IAPShopProduct& card = Card(products::kDiamondPackSmall);
    const int diamonds = Total(kDiamond);
    RemoteProductData& entry = *Remote().iapProducts.products.Find(products::kDiamondPackSmall);
    atPaid = [&] { entry.gain = {{"diamond", -20}}; };
    BuyWithSheet(card);
    EXPECT_THAT(events, ElementsAre("started", "failed diamond_pack_small", "finished"));
    EXPECT_EQ(Total(kDiamond), diamonds);
    EXPECT_THAT(Unfinished(), ElementsAre("diamond_pack_small"));
    EXPECT_EQ(Logged("left unfinished"), 1);

    atPaid = {};
    Restart();
    Step(3);
    EXPECT_EQ(Total(kDiamond), diamonds);
    EXPECT_THAT(Unfinished(), ElementsAre("diamond_pack_small"));

    entry.gain = {{"diamond", 20}};
    Restart();
    Step(3);
    EXPECT_EQ(Total(kDiamond), diamonds + 20);
    EXPECT_THAT(Unfinished(), IsEmpty());
    Restart();
    Step(3);
    EXPECT_EQ(Total(kDiamond), diamonds + 20);
}

// A store that answers late, as real ones do: the cards of its products wait for it, and those that go then leave
// their list as they would have at once.
TEST_F(ProductsTest, CardsThatGoOnceALateStoreHasAnsweredLeaveTheirList) {
    // The registry of the fixture has heard from the store; the next one asks it again.
    engine::Destroy(*engine::SceneObject::Find("Products"));
    Step();
    platform::LocalStore::Instance().options.delay = 0.5;
    Build("Products", products::BuildProductRegistry);
    Step();
    ASSERT_FALSE(IAPManager::AreProductsLoaded());

    RemoteProductData entry;
    entry.enabled = true;
    Remote().iapProducts.products.TryAdd(Unlisted().id, entry);
    const auto byHand = [](IAPShopProduct& card) { card.selfInit = false; };
    IAPShopProductInitializer panel{
        {UnlistedCard(), Card(products::kMoneyExchangeSmall, byHand), Card(products::kGoldPackLarge, byHand)}};
    panel.Init();
    EXPECT_EQ(panel.products.size(), 3);
    EXPECT_TRUE(panel.products[1]->IsInitialized()) << "a trade needs no store";

    ASSERT_TRUE(RunUntil(IAPManager::AreProductsLoaded, 2));
    Step();
    ASSERT_EQ(panel.products.size(), 2);
    EXPECT_EQ(panel.products[0]->item->id, products::kMoneyExchangeSmall);
    EXPECT_TRUE(panel.products[1]->IsInitialized());
    EXPECT_TRUE(panel.IsProductsAvailable());
}

// The no-ads product is granted through IAPProductItem::Earn, on the disk, before anyone hears of the purchase.
TEST_F(ProductsTest, ABoughtNonConsumableIsSavedBeforeSuccessAndOwnedAfterACrashThen) {
    IAPShopProduct& card = Card(products::kNoAds, [](IAPShopProduct& authored) {
        authored.purchasedActionType = OnPurchasedActionType::ButtonDisable;
    });
    bool isOwnedAtSuccess = false;
    // The player record was saved a moment ago, so that its next save would wait.
    atPaid = [] { Persist().SaveData(); };
    atSuccess = [&] {
        isOwnedAtSuccess = products::Get(products::kNoAds).AnyPurchased();
        Snapshot();
    };
    BuyWithSheet(card);
    EXPECT_TRUE(isOwnedAtSuccess);
    EXPECT_THAT(Persist().FreeRewards(), ElementsAre(ProductIdHelper::GetProductId(products::kNoAds)));
    card.TryRefresh();
    EXPECT_TRUE(card.IsPurchasedState());
    EXPECT_FALSE(card.button->Enabled());
    EXPECT_TRUE(IsFlagHeld("no_ads_owned"));

    Restart(true);  // Killed just after the success was raised, before the store heard that it was delivered.
    EXPECT_TRUE(products::Get(products::kNoAds).IsPurchased());
    EXPECT_THAT(Unfinished(), IsEmpty());
    EXPECT_TRUE(Card(products::kNoAds).IsPurchasedState());
}

class CrashTest : public ProductsTest, public testing::WithParamInterface<bool> {};

// Killed after the store took the money: before the game delivered the pack, or after it did but before it told the
// store. Either way the next start pays the pack exactly once.
TEST_P(CrashTest, APackPaidForBeforeACrashIsPaidOnceAtTheNextStart) {
    const bool isDelivered = GetParam();
    IAPShopProduct& card = Card(products::kPremiumPack);
    const int gold = Total(kGold);
    const int diamonds = Total(kDiamond);
    (isDelivered ? atSuccess : atPaid) = [this] { Snapshot(); };
    BuyWithSheet(card);
    EXPECT_EQ(Total(kGold), gold + 300);

    Restart(true);
    events.clear();
    Step(3);
    EXPECT_EQ(Total(kGold), gold + 300);
    EXPECT_EQ(Total(kDiamond), diamonds + 50);
    EXPECT_TRUE(products::Get(products::kPremiumPack).IsPurchased());
    EXPECT_TRUE(IsFlagHeld("premium_pack_owned"));
    EXPECT_THAT(Unfinished(), IsEmpty());

    Restart();
    EXPECT_EQ(Total(kGold), gold + 300);
    EXPECT_THAT(events, IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Moments, CrashTest, testing::Values(false, true),
                         [](const auto& info) { return info.param ? "AfterDelivery" : "BeforeDelivery"; });

// The pack's gold, its diamonds and the note that it was paid are saved one after the other. Wherever the writer's
// timer falls between them, and the game dies, the next start pays the pack exactly once.
TEST_F(ProductsTest, APackIsPaidOnceWhateverMomentOfItsDeliveryTheDiskHolds) {
    IAPShopProduct& card = Card(products::kPremiumPack);
    const int gold = Total(kGold);
    const int diamonds = Total(kDiamond);
    int first = 0;
    int last = 0;
    atPaid = [&] { first = SnapshotEachWrite() + 1; };
    atSuccess = [&] {
        last = SnapshotEachWrite();
        engine::BackgroundWriter::WriteEachVersion({});
    };
    BuyWithSheet(card);
    ASSERT_GE(last, first) << "the delivery wrote nothing";

    for (int snapshot = first; snapshot <= last; ++snapshot) {
        SCOPED_TRACE(snapshot);
        Restart(true, snapshot);
        Step(3);
        EXPECT_EQ(Total(kGold), gold + 300);
        EXPECT_EQ(Total(kDiamond), diamonds + 50);
        EXPECT_TRUE(products::Get(products::kPremiumPack).IsPurchased());
    }
}

// Whatever a crash leaves of an exchange, the diamonds are either still there or paid for the cash.
TEST_F(ProductsTest, AnExchangeIsOnTheDiskWholeOrNotAtAll) {
    IAPShopProduct& card = Card(products::kMoneyExchangeSmall);
    Earn(7, kDiamond);
    const int money = Total(kMoney);
    Step();
    SnapshotEachWrite();
    TapCard(card);
    const int last = SnapshotEachWrite();
    engine::BackgroundWriter::WriteEachVersion({});
    ASSERT_EQ(Total(kMoney), money + 800);

    for (int snapshot = 1; snapshot <= last; ++snapshot) {
        SCOPED_TRACE(snapshot);
        Restart(true, snapshot);
        EXPECT_THAT(std::pair(Total(kDiamond), Total(kMoney)),
                    testing::AnyOf(std::pair(7, money), std::pair(2, money + 800)));
    }
}

// A currency panel over the shop shows a second card of the product; the one that was tapped plays the grant.
TEST_F(ProductsTest, OnlyTheTappedCardOfAProductPlaysAStoreSuccessAndTheOtherRefreshes) {
    IAPShopProduct& shopCard = Card(products::kDiamondPackSmall);
    IAPShopProduct& panelCard = Card(products::kDiamondPackSmall);
    int shopCardPlays = 0;
    int panelCardPlays = 0;
    shopCard.onPurchased.Add([&] { ++shopCardPlays; });
    panelCard.onPurchased.Add([&] { ++panelCardPlays; });
    const int diamonds = Total(kDiamond);

    BuyWithSheet(panelCard);
    EXPECT_EQ(panelCardPlays, 1);
    EXPECT_EQ(shopCardPlays, 0);
    EXPECT_THAT(events, ElementsAre("started", "success diamond_pack_small", "played diamond_pack_small", "finished"));
    EXPECT_EQ(Total(kDiamond), diamonds + 20);
    RunFor(0.2f);
    EXPECT_TRUE(shopCard.button->Interactable());
}

TEST_F(ProductsTest, PacksAndVariantsCountAsGrantedTheProductsTheyCover) {
    const IAPProductItem& noAds = products::Get(products::kNoAds);
    const IAPProductItem& machines = products::Get(products::kMachinePack);
    const IAPProductItem& machinesV2 = products::Get(products::kMachinePackV2);
    IAPShopProduct& noAdsCard = Card(products::kNoAds, [](IAPShopProduct& authored) {
        authored.purchasedActionType = OnPurchasedActionType::Destroy;
    });

    products::Get(products::kPremiumPack).Earn();
    products::Get(products::kMachinePack).Earn();
    struct Row {
        const IAPProductItem& item;
        bool purchased, available, contains, any, variety;
    };
    for (const Row& row : {Row{noAds, false, true, true, true, false}, Row{machines, true, true, true, true, true},
                           Row{machinesV2, false, false, false, true, true}}) {
        SCOPED_TRACE(row.item.id);
        EXPECT_EQ(row.item.IsPurchased(), row.purchased);
        EXPECT_EQ(row.item.IsAvailable(), row.available);
        EXPECT_EQ(row.item.ContainsPurchased(), row.contains);
        EXPECT_EQ(row.item.AnyPurchased(), row.any);
        EXPECT_EQ(row.item.VarietyPurchased(), row.variety);
    }

    // Each grant raises its own flag, once.
    EXPECT_TRUE(IsFlagHeld("premium_pack_owned"));
    EXPECT_TRUE(IsFlagHeld("machine_pack_owned"));
    EXPECT_FALSE(IsFlagHeld("no_ads_owned"));
    EXPECT_FALSE(IsFlagHeld("machine_pack_v2_owned"));
    int grants = 0;
    IAPManager::OnProductsGranted.Add([&] { ++grants; });
    products::Get(products::kPremiumPack).Earn();
    IAPManager::Instance()->InvokeProducts();
    EXPECT_EQ(grants, 0);

    // The no-ads card goes once it is refreshed; the second machine pack is no longer offered at all.
    IAPShopProductInitializer shop{
        {noAdsCard, Card(products::kMachinePackV2, [](IAPShopProduct& card) { card.selfInit = false; })}};
    shop.Init();
    EXPECT_EQ(shop.products.size(), 1);
    EXPECT_FALSE(shop.IsProductsAvailable());
    Step();
    EXPECT_FALSE(engine::SceneObject::Find("Card1"));
    EXPECT_TRUE(IAPShopProductInitializer{}.IsProductsAvailable());
}

/// This player is given the starter bundle, and currencies, some of which pay nothing.
class GiveawayTest : public ProductsTest {
protected:
    GiveawayTest()
        : ProductsTest([] {
              return fmt::format(R"({{"product_giveaway_data": {{"enabled": true, "save_enabled": true,
            "orbisk_id_product_pairs": {{"{}": {{"product_ids": ["{}"], "currency_pairs": [
                {{"currency": "gold", "amount": 100}}, {{"currency": "gold", "amount": 200}},
                {{"currency": "diamond", "amount": 0}}, {{"currency": "nothing", "amount": 5}}]}}}}}}}})",
                                 ProductGiveawayData::GetUserId(),
                                 ProductIdHelper::GetProductId(products::kStarterBundle));
          }) {}

    static GiveawayClaimer& Claimer() {
        return *engine::SceneObject::Find("Products")->GetComponent<GiveawayClaimer>();
    }
};

TEST_F(GiveawayTest, PaysEachCurrencyOnceForEverAndItsProductsCountWhileItNamesThem) {
    const std::string productId = ProductIdHelper::GetProductId(products::kStarterBundle);
    EXPECT_EQ(Total(kGold), 100);
    EXPECT_EQ(Total(kDiamond), 0);
    EXPECT_THAT(Claimer().currencyIds, ElementsAre("gold", "diamond", "nothing"));
    EXPECT_TRUE(products::Get(products::kStarterBundle).IsPurchased());
    EXPECT_TRUE(IAPManager::IsProductPurchaseSaved(productId)) << "the registry copies it into the saved list";
    EXPECT_TRUE(IsFlagHeld("starter_bundle_owned"));

    // A claimer that reads the saved list pays nothing again.
    Build("SecondClaimer", [](engine::SceneObject& root) { root.AddComponent<GiveawayClaimer>(); });
    Step(2);
    EXPECT_EQ(Total(kGold), 100);

    // The player's entry no longer names the product: the saved list counts only while the giveaway allows it.
    Remote().productGiveawayData.orbiskIdProductPairs.Find(ProductGiveawayData::GetUserId())->productIds.clear();
    EXPECT_TRUE(products::Get(products::kStarterBundle).IsPurchased());
    Remote().productGiveawayData.saveEnabled = false;
    EXPECT_FALSE(products::Get(products::kStarterBundle).IsPurchased());
}

/// The shipped ads manager beside the registry, with interstitials by the clock and a banner.
class NoAdsTest : public support::BootTest, public testing::WithParamInterface<const char*> {
protected:
    NoAdsTest() {
        UseBareScenes();
        SetResident([](engine::Scene& scene) {
            products::BuildProductRegistry(content::AddLastingRoot(scene, "Products"));
            content::BuildAds(content::AddLastingRoot(scene, "Ads"));
        });
        tuneRemote = [](PrisonRemoteConfig& remote) {
            remote.interstitialData.enabled = true;
            remote.interstitialData.timerBased = true;
            remote.interstitialData.duration = 20;
            remote.bannerData.enabled = true;
        };
    }

    static AdsManager& Ads() { return *AdsManager::Instance(); }
    static bool IsPaused() { return engine::Time::Scale() == 0; }
};

TEST_P(NoAdsTest, OnceTheProductIsOwnedNoInterstitialOfAnyKindAndNoBannerShowButRewardedAdsStay) {
    Boot();
    ASSERT_TRUE(RunUntil(AdsManager::IsBannerActive));
    products::Get(GetParam()).Earn();
    Step(2);
    EXPECT_FALSE(AdsManager::IsBannerActive());
    EXPECT_THAT(engine::ui::VisibleTexts(), testing::Not(Contains(content::kHouseAdTitle)));

    std::vector<bool> results;
    Ads().ShowInterstitialAd("slap", [&](bool shown) { results.push_back(shown); });
    EXPECT_THAT(results, ElementsAre(false));
    EXPECT_FALSE(IsPaused());
    RunFor(30);
    EXPECT_FALSE(IsPaused()) << "the countdown's own interstitial";
    EXPECT_EQ(PersistManager::Instance()->InterstitialAdWatchCount(), 0);

    Ads().ShowRewardedAd([&](bool earned) { results.push_back(earned); });
    EXPECT_TRUE(IsPaused());
    RunFor(4);
    EXPECT_THAT(results, ElementsAre(false, true));
    EXPECT_FALSE(IsPaused());

    GoTo(SceneType::Gym);
    RunFor(1);
    EXPECT_FALSE(AdsManager::IsBannerActive());
}

INSTANTIATE_TEST_SUITE_P(Products, NoAdsTest, testing::Values(products::kNoAds, products::kPremiumPack),
                         [](const auto& info) { return std::string(info.param); });

}  // namespace
}  // namespace game
