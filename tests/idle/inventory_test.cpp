/*
 * Checks how the economy keeps its saved state: currency totals, experience, hired characters,
 * upgrade levels and the prices that remote config lays over them. Tests act mostly through the
 * static IdleInventory calls, then often restart the economy and look at what was loaded again.
 * Definitions, remote levels and hand-written saves are therefore put in place before the restart
 * that has to pick them up. Small helpers build upgrade levels and flatten them again, so a whole
 * list can be compared in one assertion.
 */
#include <climits>

#include "content/economy/definitions.h"
#include "content/flags.h"
#include "engine/storage/files.h"
#include "engine/storage/save_store.h"
#include "foundation/events/event_channel.h"
#include "foundation/remote/remote_config_data.h"
#include "foundation/states/game_state_manager.h"
#include "idle/economy/idle_events.h"
#include "idle/economy/idle_persist_data.h"
#include "idle/economy/idle_references.h"
#include "idle/upgrades/cost_manager.h"
#include "support/economy_test.h"

namespace {

using namespace game;
using namespace content::currencies;
using content::definitions::Player;
using content::definitions::Worker;
using testing::ElementsAre;
using Property = KelvoStudio::IdleRemotePropertyType;

// Keeps what a channel sends in the order it came, so a test can check both the number of
// notifications and their sequence.
template <class T>
struct Recorder : engine::Component, IGameEventListener<T> {
    std::vector<T> heard;
    void OnEventRaised(T item) override { heard.push_back(item); }
};

// Sets nothing but the price amount and the value; currency and cost type stay at the defaults of
// Cost. The first pair becomes the level at index 0.
IdleLevelUpgrade Levels(std::initializer_list<std::pair<int, float>> pricesAndValues) {
    IdleLevelUpgrade levels;
    for (const auto& [price, value] : pricesAndValues) levels.list.emplace_back(Cost{.amount = price}, value);
    return levels;
}

// An argument left out, or given as {}, stays an empty optional. That is how a test says "remote
// config is silent on this", which is not the same as sending zero.
KelvoStudio::IdleRemoteItem RemoteLevel(std::optional<int> cost, std::optional<float> value = {}) {
    KelvoStudio::IdleRemoteItem level;
    level.Cost = cost;
    level.Value = value;
    return level;
}

// Dereferences the pointer at once, so the record must already have an upgrade of the requested
// type.
std::vector<std::pair<int, float>> PricesAndValues(const IdleLevelUpgrade* levels) {
    std::vector<std::pair<int, float>> slots;
    for (const IdleUpgradeSlot& slot : levels->list) slots.emplace_back(slot.cost.amount, slot.value);
    return slots;
}

class Inventory : public support::EconomyTest {
protected:
    // Tests change the returned definition and then reach it through Washer() again, so repeated
    // calls have to yield the same object with those changes still on it.
    static BuildingItem& Washer() {
        return engine::Assets::Define<BuildingItem>("washer", [](BuildingItem& item) {
            item.id = "washer";
            item.cost = {.currency = Get(kMoney), .amount = 100};
            item.upgrades[BuildingUpgradeType::InputCapacity] = Levels({{10, 6.9f}, {20, 8}});
        });
    }

    // The washer is listed in the references while the economy root is being set up, so that
    // loading can match a stored building record to its definition.
    void RestartWithWasher() {
        RestartEconomy([](engine::SceneObject& root) { root.GetComponent<IdleReferences>()->buildings = {Washer()}; });
    }

    // Hands out the live config by reference. What a test writes here shows in the records after
    // the next restart.
    static KelvoStudio::RemoteConfig& IdleRemote() { return KelvoStudio::RemoteConfigData::Configs(); }
};

// SpendCurrency returns the amount it took. An unknown id falls back to money: the first call
// takes 70 of the 100, so the next one, asking for 50, finds 30 and returns 30. Earning with an
// unknown id has no such fallback, and the total stays at 0.
TEST_F(Inventory, SpendingTakesWhatThereIsAndNotifiesInOrder) {
    Earn(100);
    std::string order;
    // Subscribed after the 100 were earned, so the string records spending alone. Two calls took
    // something and gave two pairs; the foreign currency, the zero cost and the unknown earning
    // raise nothing.
    IdleEvents::onCurrencyChanged.Add([&] { order += "changed "; });
    CostManager::OnCurrencyUpdated.Add([&] { order += "updated "; });
    auto& channel = Spawn<Recorder<engine::Ref<engine::Object>>>();
    content::channels::CurrencyChange().AddListener(channel);

    EXPECT_EQ(IdleInventory::SpendCurrency(70, "no_such_currency"), 70);
    EXPECT_EQ(IdleInventory::SpendCurrency(50), 30);
    EXPECT_EQ(IdleInventory::SpendCurrency(5, engine::Assets::Create<Currency>("stranger")), 0);
    EXPECT_EQ(IdleInventory::SpendCurrency(CurrencyCost{Get(kMoney), 0}), 0);
    IdleInventory::EarnCurrency(CurrencyPair{"no_such_currency", 5});

    EXPECT_EQ(Total(), 0);
    EXPECT_EQ(order, "changed updated changed updated ");
    EXPECT_EQ(channel.heard.size(), 2u);
}

// Holding a currency is not enough to pay with it. After 10 of each were earned, the first four
// ids cover a price of 10 but not 11, while keys and dynamite are refused even for a price of 0.
// The rewarded id passes at 999, far above anything earned here.
TEST_F(Inventory, OnlySomeCurrenciesCanPay) {
    for (const auto& currency : All()) IdleInventory::EarnCurrency(10, currency);
    for (const char* id : {kMoney, kGold, kDiamond, kCapsule}) {
        EXPECT_TRUE(IdleInventory::CanBuy(10, id)) << id;
        EXPECT_FALSE(IdleInventory::CanBuy(11, id)) << id;
    }
    for (const char* id : {kKey, kDynamite, "no_such_currency"}) EXPECT_FALSE(IdleInventory::CanBuy(0, id)) << id;
    EXPECT_TRUE(IdleInventory::CanBuy(999, kRewarded));
}

TEST_F(Inventory, IncomeRoundsHalvesToEvenAndTotalsSaturate) {
    // With a factor of 1.5, 3 money gives 4.5 and rounds to 4, while 5 gold gives 7.5 and rounds
    // to 8: a half goes to the even neighbour.
    Persist().SetIncome(1.5f);
    IdleInventory::EarnMoney(3);
    IdleInventory::EarnGold(5);
    EXPECT_EQ(Total(), 4);
    EXPECT_EQ(Total(kGold), 8);

    // Both totals are above zero already, so adding INT_MAX would overflow an int. The result has
    // to stop at INT_MAX and not wrap to a negative total.
    IdleInventory::EarnMoney(INT_MAX);
    IdleInventory::EarnCurrency(INT_MAX, Get(kGold));
    EXPECT_EQ(Total(), INT_MAX);
    EXPECT_EQ(Total(kGold), INT_MAX);
}

// A level takes 100 here, and the bar hears a full 100 for each level completed, then the
// remainder. Gaining 80 sends 80; 30 more makes 110 and sends 100, 10; 290 more makes 300 and
// sends 100 three times, then 0. That is four levels.
TEST_F(Inventory, ExperienceGivesEveryLevelItCompletes) {
    auto& bar = Spawn<Recorder<int>>();
    content::channels::ExperienceChange().AddListener(bar);
    const int firstLevel = Persist().CurrentLevel();

    for (const int amount : {80, 30, 290}) IdleInventory::Instance()->GainExperience(amount);
    EXPECT_THAT(bar.heard, ElementsAre(80, 100, 10, 100, 100, 100, 0));
    EXPECT_EQ(Persist().CurrentLevel(), firstLevel + 4);
    EXPECT_EQ(Persist().CurrentExperience(), 0);

    // An older save that holds more than a level's worth gets its levels with the next gain.
    bar.heard.clear();
    // 216 and the 5 gained make 221: two levels of 100, with 21 left over.
    Persist().SetCurrentExperience(216);
    IdleInventory::Instance()->GainExperience(5);
    EXPECT_THAT(bar.heard, ElementsAre(100, 100, 21));
    EXPECT_EQ(Persist().CurrentLevel(), firstLevel + 6);
    EXPECT_EQ(Persist().CurrentExperience(), 21);
}

// The hand-written save holds "shells", which must come through two restarts untouched, and two
// keys. The file is loaded and saved again in between, so an entry dropped on either side would
// show.
TEST_F(Inventory, TotalsOutliveARestartAndKeepRetiredCurrencies) {
    engine::SaveStore::Save("Inventory", engine::RawJson{R"({"currencies": {"shells": 7, "key": 2}})"},
                            "Kelvo/V1_Inventory");
    RestartEconomy();
    Earn(40);
    // No key is earned or spent after the manager appears, so the active state seen below has to
    // come from the total that the second restart loads.
    Spawn<GameStateManager>([](GameStateManager& manager) { manager.dataContainer = content::flags::Container(); });
    RestartEconomy();

    EXPECT_EQ(Total(), 40);
    EXPECT_EQ(IdleInventory::Instance()->idleData.currencies.at("shells"), 7);

    engine::Ref<GameStateListener> hasTwoKeys;
    Build("Door", [&](engine::SceneObject& door) {
        hasTwoKeys = content::flags::AddListener(door, {content::flags::AtLeast("key_amount", 2)});
    });
    EXPECT_TRUE(hasTwoKeys->IsStateActive());
    // Keys can be spent directly although CanBuy refuses them. One key left is below the threshold
    // of two, and the listener must follow at once, with no frame run in between.
    IdleInventory::SpendCurrency(1, kKey);
    EXPECT_FALSE(hasTwoKeys->IsStateActive());
}

TEST_F(Inventory, TotalsSurviveTheirFileDamagedOrReplacedByAnother) {
    const std::string file = IdleInventory::FileInventoryPath();
    const std::string path = GetDataFolder().SavePath(file);
    // The order matters: the damage is done between two reopenings of the data folder, so it hits
    // the file as it stands on disk and the restart then reads the changed bytes.
    const auto restart = [&](const std::function<void()>& damage) {
        GetDataFolder().Reopen();
        damage();
        GetDataFolder().Reopen();
        RestartEconomy();
    };
    // What the purchases note there may come before any total, and keeps the file its own.
    engine::SaveStore::Save("DeliveredPurchases", std::vector<std::string>{"t1"}, file);
    // A restart without damage sets the baseline: a file that holds purchases but no totals yet is
    // not reported as unreadable.
    restart([] {});
    EXPECT_EQ(Logged("cannot be read"), 0);
    Earn(40);

    engine::SaveStore::Save("Other", 1, "Kelvo/Other");
    // The copied bytes are a well-formed save, only of a different file. The content is intact, so
    // the mix-up has to be noticed by which file it belongs to, and the 40 money must still come
    // back.
    restart([&] { engine::files::Write(path, engine::files::Read(GetDataFolder().SavePath("Kelvo/Other"))); });
    EXPECT_EQ(Total(), 40);
    EXPECT_EQ(Logged(path + " cannot be read"), 1);
    EXPECT_EQ(Logged("so another file stands in its place"), 1);

    restart([&] {
        std::string bytes = engine::files::Read(path);
        // Flipping the lowest bit of the middle byte is the smallest possible change, and XOR with
        // 1 guarantees that the byte differs. It must be reported as damage, not loaded as
        // slightly different data.
        bytes[bytes.size() / 2] ^= 1;
        engine::files::Write(path, bytes);
    });
    EXPECT_EQ(Total(), 40);
    EXPECT_EQ(Logged(path + " cannot be read: it is damaged"), 1);
    // The purchase list lives in the same file as the totals, so recovery has to bring back both.
    EXPECT_EQ(engine::SaveStore::Load("DeliveredPurchases", file, std::vector<std::string>()),
              std::vector<std::string>{"t1"});
}

// The last argument of BuyWorker waives the charge. Of price + 1 earned, the first hire takes the
// price and leaves 1, and the second hire leaves that 1 alone. Both raise buyCount, so the next
// price is three times the first. The player counts as bought once without any hire.
TEST_F(Inventory, HiringChargesRisingPricesAndIsSaved) {
    const auto record = IdleInventory::GetCharacterData(Worker());
    const int price = record->Price();
    EXPECT_FALSE(IdleInventory::BuyWorker(record, price, false));
    Earn(price + 1);
    EXPECT_TRUE(IdleInventory::BuyWorker(record, price, false));
    EXPECT_TRUE(IdleInventory::BuyWorker(record, record->Price(), true));
    RestartEconomy();

    EXPECT_EQ(Total(), 1);
    EXPECT_EQ(IdleInventory::GetCharacterData(Worker())->buyCount, 2);
    EXPECT_EQ(IdleInventory::GetCharacterData(Worker())->Price(), 3 * price);
    EXPECT_EQ(IdleInventory::GetCharacterData(Player())->buyCount, 1);
}

TEST_F(Inventory, AnOldCharactersFileGainsNewCharactersAndKeepsRetiredOnes) {
    engine::SaveStore::Save("Characters", engine::RawJson{R"({"cook": {"id": "cook", "buyCount": 2}, "gone": null})"},
                            "Kelvo/V1_Characters");
    RestartEconomy();
    // The worker is not in the old file, so this hire proves that it was given a record. It also
    // changes the data, so the second restart reads a newly saved file.
    ASSERT_TRUE(IdleInventory::BuyWorker(IdleInventory::GetCharacterData(Worker()), 0, true));
    RestartEconomy();

    EXPECT_EQ(IdleInventory::Characters().at("cook")->buyCount, 2);
    // The cook has no definition any more: the record and its count stay, but there is no item
    // behind it. The null entry is dropped on loading.
    EXPECT_FALSE(IdleInventory::Characters().at("cook")->IdleItem());
    EXPECT_FALSE(IdleInventory::Characters().contains("gone"));
}

TEST_F(Inventory, ARefusedCharacterLevelChangesNothing) {
    Worker().upgrades[CharacterUpgradeType::Power] = Levels({{10, 7.8f}});
    Worker().upgrades[CharacterUpgradeType::MineDamage] = Levels({{10, 3}});
    RestartEconomy();
    Earn(30);
    const auto record = IdleInventory::GetCharacterData(Worker());

    // The one success costs 10 and leaves 20. Its value 7.8 is stored as 7, cut off and not
    // rounded. The refusals then cover a type already at its top level and one given no levels
    // here.
    EXPECT_TRUE(IdleInventory::UpgradeCharacterLevel(Worker(), 10, CharacterUpgradeType::Power, false));
    EXPECT_FALSE(IdleInventory::UpgradeCharacterLevel(Worker(), 10, CharacterUpgradeType::Power, false));
    EXPECT_FALSE(IdleInventory::UpgradeCharacterLevel(Worker(), 10, CharacterUpgradeType::Income, false));
    // MineDamage does have a level to sell, yet the call throws. The exception has to come before
    // money or level changes, hence the 20 and the level 0 checked below.
    EXPECT_THROW(IdleInventory::UpgradeCharacterLevel(Worker(), 10, CharacterUpgradeType::MineDamage, false),
                 std::invalid_argument);

    EXPECT_EQ(Total(), 20);
    EXPECT_EQ(record->power, 7);
    EXPECT_TRUE(record->GetUpgradeBy(CharacterUpgradeType::Power)->IsMaxLevel());
    EXPECT_EQ(record->GetUpgradeBy(CharacterUpgradeType::MineDamage)->level, 0);
}

TEST_F(Inventory, AStoredBuildingKeepsItsProgressAndTakesNewPrices) {
    const auto first = std::make_shared<BuildingPersistData>(true, false, Washer());
    // 30 of the 100 are paid and one level is taken before saving. When the definition later asks
    // for 80, the record keeps the 30, so 50 remain.
    first->cost.paidAmount = 30;
    first->UpgradeLevel(BuildingUpgradeType::InputCapacity);
    IdleInventory::SaveData(first, "washer");

    Washer().cost.amount = 80;
    // Prices come from the new definition, while levels already stored keep their values: 11 pairs
    // with the old 6.9 and 22 with the old 8. The third level is new and brings its own 12. The
    // reached capacity stays 6, from 6.9.
    Washer().upgrades[BuildingUpgradeType::InputCapacity] = Levels({{11, 1}, {22, 2}, {33, 12}});
    RestartWithWasher();

    const auto record = IdleInventory::GetBuildingData(Washer());
    EXPECT_EQ(record->cost.RemainingAmount(), 50);
    EXPECT_EQ(record->inputCapacity, 6);
    EXPECT_THAT(PricesAndValues(record->GetUpgradeBy(BuildingUpgradeType::InputCapacity)),
                ElementsAre(std::pair(11, 6.9f), std::pair(22, 8.0f), std::pair(33, 12.0f)));
}

TEST_F(Inventory, RemoteLevelsOverwriteAndAppendUntilAGapOrAnError) {
    IdleInventory::SaveData(std::make_shared<BuildingPersistData>(Washer()), "washer");
    auto& remote = IdleRemote().buildings["washer"];
    // Remote levels are numbered from 1. Entry 2 changes a price and keeps the value 8, entry 3 is
    // appended, and entry 5 is ignored because 4 is missing.
    remote[Property::InputCapacity] = {{2, RemoteLevel(25)}, {3, RemoteLevel(35, 10)}, {5, RemoteLevel(55, 50)}};
    // The washer defines no output levels, so this one is created from remote data alone. Its cost
    // must be filled in with the money currency and CostType::Both.
    remote[Property::OutputCapacity] = {{1, RemoteLevel(5, 9)}};
    remote[Property::Stamina] = {};
    remote[Property::ProduceDuration] = {{1, RemoteLevel(5, 9)}};
    RestartWithWasher();

    const auto record = IdleInventory::GetBuildingData(Washer());
    EXPECT_THAT(PricesAndValues(record->GetUpgradeBy(BuildingUpgradeType::InputCapacity)),
                ElementsAre(std::pair(10, 6.9f), std::pair(25, 8.0f), std::pair(35, 10.0f)));
    const Cost added = record->GetUpgradeBy(BuildingUpgradeType::OutputCapacity)->list.at(0).cost;
    EXPECT_EQ(added.costType, CostType::Both);
    EXPECT_TRUE(added.currency == &Get(kMoney));
    EXPECT_EQ(record->GetUpgradeBy(BuildingUpgradeType::ProduceDuration), nullptr);
}

TEST_F(Inventory, RemoteHireLevelsSetThePricesAndMutualCharactersShareLevels) {
    Worker().cost.amount = 30;
    Worker().mutualItems = {Player()};
    auto& remote = IdleRemote().characters[Worker().id];
    // The second level carries no cost and falls back to the worker's own 30, giving 50, 30, 80.
    remote[Property::Hire] = {{1, RemoteLevel(50)}, {2, RemoteLevel({})}, {3, RemoteLevel(80)}};
    remote[Property::Power] = {{1, RemoteLevel(5, 9)}};
    RestartEconomy();

    const auto record = IdleInventory::GetCharacterData(Worker());
    EXPECT_THAT(record->costAmounts, ElementsAre(50, 30, 80));
    // Three hires use up the three listed prices. After that the price comes from the item's cost:
    // 30 times 4 is 120.
    record->buyCount = 3;
    EXPECT_EQ(record->Price(), 120);
    // Remote config names the worker alone; the player gets the Power levels by being its mutual
    // item.
    EXPECT_NE(IdleInventory::GetCharacterData(Player())->GetUpgradeBy(CharacterUpgradeType::Power), nullptr);

    KelvoStudio::IdleRemoteItem growing = RemoteLevel(100);
    growing.IsFibonacciIncrement = true;
    // One remote entry grows into three prices here, 100, 200 and 300, the third being the sum of
    // the first two. They replace the earlier list, and with buyCount still at 3 the record is at
    // its maximum. For a rewarded cost the 100 is disregarded and counting starts at 1.
    growing.PurchaseCount = 3;
    record->SetRemoteLevels({{1, growing}});
    EXPECT_THAT(record->costAmounts, ElementsAre(100, 200, 300));
    EXPECT_TRUE(record->IsMax());
    growing.CostType = CostType::Rewarded;
    record->SetRemoteLevels({{1, growing}});
    EXPECT_THAT(record->costAmounts, ElementsAre(1, 2, 3));
}

}  // namespace
