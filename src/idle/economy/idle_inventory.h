#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "foundation/core/singleton.h"
#include "idle/economy/cost.h"
#include "idle/economy/idle_data.h"
#include "idle/economy/upgrade_types.h"

namespace game {

class Building;
class GameStateCurrencyInvokers;
class IdleEvents;
struct CurrencyPair;

/// The one owner of the player's totals and of the progress of characters and buildings. Every change is saved.
class IdleInventory : public KelvoStudio::Singleton<IdleInventory> {
public:
    // Authored.
    engine::Ref<IdleReferences> idleReferences;
    engine::Ref<IdleEvents> events;
    engine::Ref<GameStateCurrencyInvokers> gameStateCurrencyInvokers;

    IdleData idleData;
    /// The unlocked buildings of the running level, by save key.
    engine::OrderedMap<std::string, engine::Ref<Building>> UnlockedBuildings;

    void Init();
    static IdleReferences& References();
    static engine::Ref<IdleEvents> Events();

    static int TotalMoney();
    static int TotalGold();
    static int TotalDiamond();
    static int TotalKey();
    static int TotalCapsule();
    static int GetCurrencyAmountBy(engine::Ref<Currency> currency);
    /// For an unknown id: money if `defaultMoney`, else an empty Ref.
    static engine::Ref<Currency> GetCurrencyById(std::string_view id, bool defaultMoney = false);

    /// In money.
    static bool CanBuy(int price);
    static bool CanBuy(int price, std::string_view id);
    /// A price in rewarded ads is always affordable; one in keys or carried goods never is.
    static bool CanBuy(int price, engine::Ref<Currency> currency);
    static bool CanBuy(const CurrencyCost& cost);
    /// How far the total is from the cost, either way.
    static int RemainingAmount(const CurrencyCost& cost);
    /// True while money is SHORT of what is left to pay for the building.
    static bool IsMoneyEnough(const Building& building);

    // These credit exactly the amount.
    static void EarnCurrency(int amount, engine::Ref<Currency> currency);
    static void EarnCurrency(const CurrencyCost& cost);
    static void EarnCurrency(const CurrencyPair& pair);
    // These multiply it by the player's income.
    static void EarnMoney(int amount);
    static void EarnGold(int amount);
    static void EarnDiamond(int amount);

    // These take as much of the amount as there is, and return what they took.
    static int SpendCurrency(int amount);
    static int SpendCurrency(int amount, engine::Ref<Currency> currency);
    /// Spends money when the id names no currency.
    static int SpendCurrency(int amount, std::string_view currencyId);
    static int SpendCurrency(const CurrencyCost& cost);

    /// Gives every level the gain completes.
    void GainExperience(int amount);
    static bool BuyWorker(std::shared_ptr<CharacterPersistData> record, int price, bool isFree);
    static bool UpgradeCharacterLevel(engine::Ref<CharacterItem> item, int price, CharacterUpgradeType type,
                                      bool isFree);

    static CharacterRecords& Characters();
    static BuildingRecords& Buildings();
    static std::shared_ptr<CharacterPersistData> GetCharacterData(engine::Ref<CharacterItem> item);
    static std::shared_ptr<BuildingPersistData> GetBuildingData(engine::Ref<BuildingItem> item);
    static void CombineCharacterRemoteConfigs(const std::shared_ptr<CharacterPersistData>& record);
    static void CombineBuildingRemoteConfigs(const std::shared_ptr<BuildingPersistData>& record);

    void UpdateUnlockedBuildings(Building& building);
    void OnBuildingUnlock(Building& building);
    static void OnBuildingLevelUpgrade(Building& building);

    static std::string FileInventoryPath();
    static std::string FileBuildingsPath();
    static std::string FileCharactersPath();
    /// Adds the record under the key unless the key is taken, and saves all records of its kind.
    static void SaveData(const std::shared_ptr<BuildingPersistData>& record, const std::string& key);
    static void SaveData(const std::shared_ptr<CharacterPersistData>& record, const std::string& key);
    static void SaveData(const IdleData& record, const std::string& key);
    // These leave the target alone when the key is absent or cannot be read.
    static void ConvertFile(IdleData& target, std::string_view key, std::string_view path);
    static void ConvertFile(CharacterRecords& target, std::string_view key, std::string_view path);
    static void ConvertFile(BuildingRecords& target, std::string_view key, std::string_view path);

private:
    void RegisterInstance() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnSceneWillChange() { UnlockedBuildings.clear(); }

    void CreateDefaultData();
    void LoadData();
    void UpdateTotal(engine::Ref<Currency> currency, int delta);
    int Deduct(engine::Ref<Currency> currency, int amount);
    void OnCurrencyChange(engine::Ref<Currency> currency);

    bool _didInit = false;
    bool _isCreatedState = false;
};

}  // namespace game
