/*
 * Runs the player's economy through static calls that reach a single instance and its IdleData.
 * Earning and spending first update the total and then notify, so listeners read the new amount.
 * Hires and character upgrades test the price, change the record, charge money, raise their event
 * and save, in that order. The static calls use Instance() unchecked, so the instance must be
 * registered and initialised before them.
 */
#include "idle/economy/idle_inventory.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "foundation/events/event_channel.h"
#include "foundation/saving/persist_manager.h"
#include "foundation/scenes/scene_loader.h"
#include "idle/economy/currency.h"
#include "idle/economy/currency_invoker.h"
#include "idle/economy/idle_events.h"
#include "idle/economy/idle_persist_data.h"
#include "idle/economy/idle_references.h"
#include "idle/upgrades/cost_manager.h"

namespace game {
namespace {

constexpr int kExperiencePerLevel = 100;

int WithIncome(int amount) {
    // Rounds to the nearest whole amount: an income factor of 1.2 turns 11 into 13.
    return engine::RoundToInt(PersistManager::Instance()->Income() * static_cast<float>(amount));
}

}  // namespace

void IdleInventory::RegisterInstance() {
    Singleton::RegisterInstance();
    // Another object may already hold the instance; a duplicate must not load the data a second
    // time.
    if (Instance() == this) Init();
}

void IdleInventory::OnEnable() { SceneLoader::OnSceneWillChange.Add(this, &IdleInventory::OnSceneWillChange); }

void IdleInventory::OnDisable() { SceneLoader::OnSceneWillChange.Remove(this, &IdleInventory::OnSceneWillChange); }

void IdleInventory::Init() {
    if (_didInit) return;
    engine::Guarded(this, [this] {
        CreateDefaultData();
        LoadData();
        // Set after loading, so that an Init which failed before this point can be run again.
        _didInit = true;
        // The invokers push the current totals as soon as they start, so they have to come after
        // LoadData.
        if (gameStateCurrencyInvokers) gameStateCurrencyInvokers->Init();
        UnlockedBuildings.clear();
    });
}

void IdleInventory::CreateDefaultData() {
    // The flag is raised before the work, so the state is built once at most. A second run would
    // replace idleData together with any loaded totals.
    if (std::exchange(_isCreatedState, true)) return;
    if (!idleReferences) idleReferences = GetComponent<IdleReferences>();
    for (const auto& currency : idleReferences->currencies) {
        // When two currencies share an id, the first one listed keeps it.
        idleReferences->currencyDictionary.try_emplace(currency->id, currency);
    }
    idleData = IdleData::CreateState(*idleReferences);
}

IdleReferences& IdleInventory::References() { return *Instance()->idleReferences; }

engine::Ref<IdleEvents> IdleInventory::Events() { return Instance()->events; }

int IdleInventory::TotalMoney() { return GetCurrencyAmountBy(References().moneyCurrency); }

int IdleInventory::TotalGold() { return GetCurrencyAmountBy(References().goldCurrency); }

int IdleInventory::TotalDiamond() { return GetCurrencyAmountBy(References().diamondCurrency); }

int IdleInventory::TotalKey() { return GetCurrencyAmountBy(References().keyCurrency); }

int IdleInventory::TotalCapsule() { return GetCurrencyAmountBy(References().capsuleCurrency); }

int IdleInventory::GetCurrencyAmountBy(engine::Ref<Currency> currency) {
    return Instance()->idleData.GetCurrencyAmountBy(currency);
}

engine::Ref<Currency> IdleInventory::GetCurrencyById(std::string_view id, bool defaultMoney) {
    const IdleReferences& references = References();
    const auto found = references.currencyDictionary.find(id);
    if (found != references.currencyDictionary.end()) return found->second;
    return defaultMoney ? references.moneyCurrency : engine::Ref<Currency>();
}

bool IdleInventory::CanBuy(int price) { return TotalMoney() >= price; }

bool IdleInventory::CanBuy(int price, std::string_view id) { return CanBuy(price, GetCurrencyById(id)); }

bool IdleInventory::CanBuy(int price, engine::Ref<Currency> currency) {
    if (!currency) return false;
    const IdleReferences& roles = References();
    const bool isSpendable = currency == roles.moneyCurrency || currency == roles.diamondCurrency ||
                             currency == roles.goldCurrency || currency == roles.capsuleCurrency;
    // Spendable currencies are compared with their totals. The reward currency passes at any
    // price, and every other one is refused; the key currency is not on the spendable list.
    return isSpendable ? GetCurrencyAmountBy(currency) >= price : currency == roles.rewardCurrency;
}

bool IdleInventory::CanBuy(const CurrencyCost& cost) { return CanBuy(cost.cost, cost.currency); }

int IdleInventory::RemainingAmount(const CurrencyCost& cost) {
    // This is the distance between total and price, without its sign: totals of 30 and 70 against
    // a price of 50 both give 20. Use CanBuy to learn whether the price is covered.
    return engine::TruncateToInt(std::abs(static_cast<double>(GetCurrencyAmountBy(cost.currency)) - cost.cost));
}

void IdleInventory::EarnCurrency(int amount, engine::Ref<Currency> currency) {
    IdleInventory& inventory = *Instance();
    // The total changes before the notice goes out, because CurrencyInvoker reads it back inside
    // its handler.
    inventory.UpdateTotal(currency, amount);
    inventory.OnCurrencyChange(currency);
}

void IdleInventory::EarnCurrency(const CurrencyCost& cost) { EarnCurrency(cost.cost, cost.currency); }

void IdleInventory::EarnCurrency(const CurrencyPair& pair) {
    if (!pair.IsValid()) return;
    // An unknown id earns nothing, as this lookup does not fall back to money.
    if (const auto currency = GetCurrencyById(pair.currency)) EarnCurrency(pair.amount, currency);
}

// Money, gold and diamonds earned through these three calls are scaled by income; EarnCurrency
// adds the amount as given.
void IdleInventory::EarnMoney(int amount) { EarnCurrency(WithIncome(amount), References().moneyCurrency); }

void IdleInventory::EarnGold(int amount) { EarnCurrency(WithIncome(amount), References().goldCurrency); }

void IdleInventory::EarnDiamond(int amount) { EarnCurrency(WithIncome(amount), References().diamondCurrency); }

int IdleInventory::SpendCurrency(int amount) { return SpendCurrency(amount, References().moneyCurrency); }

int IdleInventory::SpendCurrency(int amount, engine::Ref<Currency> currency) {
    return Instance()->Deduct(currency, amount);
}

int IdleInventory::SpendCurrency(int amount, std::string_view currencyId) {
    // The second argument makes an unknown id fall back to money, which is then charged.
    return SpendCurrency(amount, GetCurrencyById(currencyId, true));
}

int IdleInventory::SpendCurrency(const CurrencyCost& cost) {
    return cost.IsValid() ? SpendCurrency(cost.cost, cost.currency) : 0;
}

int IdleInventory::Deduct(engine::Ref<Currency> currency, int amount) {
    const int* total = idleData.currencyTotals.Find(currency);
    // A currency that has no total yet is not charged, and listeners hear nothing.
    if (!total) return 0;
    // Takes no more than there is: a price of 50 against a total of 30 takes and returns 30.
    // Callers that need the full price paid must test CanBuy first or compare the result.
    const int taken = std::min(amount, *total);
    UpdateTotal(currency, taken > 0 ? -taken : taken);
    OnCurrencyChange(currency);
    return taken;
}

void IdleInventory::OnCurrencyChange(engine::Ref<Currency> currency) {
    IdleEvents::onCurrencyChanged.Raise(currency);
    IdleEvents::Invoke(events->onCurrencyChange, currency);
    // This last notice carries no currency, so its listeners cannot tell from it which total
    // changed.
    CostManager::OnCurrencyUpdated.Raise();
}

void IdleInventory::GainExperience(int amount) {
    PersistManager& persist = *PersistManager::Instance();
    const int missing = kExperiencePerLevel - persist.CurrentExperience();
    // A gain that exactly fills the bar counts as a level: at 80 experience, 19 more just adds up,
    // while 20 goes to the other branch and leaves 0.
    if (amount < missing) {
        persist.SetCurrentExperience(persist.CurrentExperience() + amount);
    } else {
        // Every level the gain completes is given, each shown as a full bar, so that the saved experience stays below
        // a level's worth. What an older save holds beyond it is given with the next gain.
        const std::int64_t beyond = static_cast<std::int64_t>(amount) - missing;
        // At 80 experience a gain of 250 has 20 missing and 230 beyond, which makes 1 + 2 = 3
        // levels and leaves 30 experience.
        const std::int64_t levels = 1 + beyond / kExperiencePerLevel;
        for (std::int64_t i = 0; i < levels; ++i) IdleEvents::Invoke(events->onExperienceChange, kExperiencePerLevel);
        persist.SetCurrentExperience(static_cast<int>(beyond % kExperiencePerLevel));
        persist.SetCurrentLevel(engine::TruncateToInt(static_cast<double>(persist.CurrentLevel()) + levels));
    }
    // Sent after the full bars, so the last value listeners receive is the experience actually
    // held.
    IdleEvents::Invoke(events->onExperienceChange, persist.CurrentExperience());
}

bool IdleInventory::BuyWorker(std::shared_ptr<CharacterPersistData> record, int price, bool isFree) {
    if (!record || !record->IdleItem()) return false;
    if (!isFree && !CanBuy(price)) return false;
    // Counted before the event is raised, so that its listeners already see the new hire.
    ++record->buyCount;
    if (!isFree) SpendCurrency(price);
    IdleEvents::Invoke(Events()->onCharacterBuy, record->IdleItem());
    SaveData(record, record->IdleItem()->id);
    return true;
}

bool IdleInventory::UpgradeCharacterLevel(engine::Ref<CharacterItem> item, int price, CharacterUpgradeType type,
                                          bool isFree) {
    const auto record = GetCharacterData(item);
    // UpgradeLevel changes the record, so it is tested last, once the record exists and the price
    // is covered. If it reports failure, nothing is charged or saved.
    if (!record || (!isFree && !CanBuy(price)) || !record->UpgradeLevel(type).first) return false;
    if (!isFree) SpendCurrency(price);
    IdleEvents::Invoke(Events()->onCharacterLevelUpgrade, item);
    SaveData(record, record->id);
    return true;
}

CharacterRecords& IdleInventory::Characters() { return Instance()->idleData.characters; }

BuildingRecords& IdleInventory::Buildings() { return Instance()->idleData.buildings; }

std::shared_ptr<CharacterPersistData> IdleInventory::GetCharacterData(engine::Ref<CharacterItem> item) {
    // Returns the shared record itself, or null when there is none, so a change made through it
    // alters the inventory's state directly.
    return Instance()->idleData.GetCharacterDataBy(item);
}

std::shared_ptr<BuildingPersistData> IdleInventory::GetBuildingData(engine::Ref<BuildingItem> item) {
    return Instance()->idleData.GetBuildingDataBy(item);
}

void IdleInventory::CombineCharacterRemoteConfigs(const std::shared_ptr<CharacterPersistData>& record) {
    // A null record is accepted: the merge finds no remote entry for it and stops.
    Instance()->idleData.CombineCharacterRemoteConfigs(record.get());
}

void IdleInventory::CombineBuildingRemoteConfigs(const std::shared_ptr<BuildingPersistData>& record) {
    Instance()->idleData.CombineBuildingRemoteConfigs(record.get());
}

}  // namespace game
