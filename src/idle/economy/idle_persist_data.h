#pragma once

#include <string>
#include <utility>
#include <vector>

#include "idle/economy/building_item.h"
#include "idle/economy/character_item.h"

namespace game {

/// The saved progress of a building or character. Prices are never saved: they come back when the item is bound.
template <class TItem, class TUpgradeType>
class IdlePersistData {
public:
    std::string id;
    /// Offered to the player.
    bool available = false;
    bool unlocked = false;
    Cost cost;
    IdleLevelUpgradesWrapper upgrades;

    IdlePersistData() = default;
    IdlePersistData(const IdlePersistData&) = default;
    IdlePersistData& operator=(const IdlePersistData&) = default;
    virtual ~IdlePersistData() = default;

    /// Empty for a stored record whose item is no longer configured.
    engine::Ref<TItem> IdleItem() const { return _idleItem; }
    /// Binds the item and takes its prices. Throws for none.
    void SetIdleItem(engine::Ref<TItem> item);
    const KelvoStudio::IdleRemoteLevels& RemoteLevels() const { return _remoteLevels; }
    void SetRemoteLevels(KelvoStudio::IdleRemoteLevels levels);

    virtual std::string ToString() const;
    virtual void CopyValuesFrom(const TItem& item) = 0;
    /// Null when the record has no such list.
    virtual IdleLevelUpgrade* GetUpgradeBy(TUpgradeType type);
    /// Takes the next level, and answers whether there was one, with the list. A refusal changes nothing.
    virtual std::pair<bool, IdleLevelUpgrade*> UpgradeLevel(TUpgradeType type);

    void Fields(engine::FieldList& f);

protected:
    /// Makes this the new record of an item. For the derived constructors, as it calls their hooks.
    void CreateFrom(engine::Ref<TItem> item);
    virtual void DidSetIdleItem() = 0;
    virtual void DidSetRemoteLevels() = 0;

private:
    void AssignNonSerializedValues();

    engine::Ref<TItem> _idleItem;
    KelvoStudio::IdleRemoteLevels _remoteLevels;
};

extern template class IdlePersistData<BuildingItem, BuildingUpgradeType>;
extern template class IdlePersistData<CharacterItem, CharacterUpgradeType>;

class BuildingPersistData : public IdlePersistData<BuildingItem, BuildingUpgradeType> {
public:
    int inputCapacity = 0;
    int outputCapacity = 0;
    float produceDuration = 0;

    BuildingPersistData() = default;
    explicit BuildingPersistData(engine::Ref<BuildingItem> item);
    BuildingPersistData(bool isAvailable, bool isUnlocked, engine::Ref<BuildingItem> item);

    void CopyValuesFrom(const BuildingItem& item) override;
    std::pair<bool, IdleLevelUpgrade*> UpgradeLevel(BuildingUpgradeType type) override;
    void Fields(engine::FieldList& f);

private:
    void DidSetIdleItem() override {}
    void DidSetRemoteLevels() override {}
};

class CharacterPersistData : public IdlePersistData<CharacterItem, CharacterUpgradeType> {
public:
    bool isFibonacciIncrement = false;
    int collectCapacity = 0;
    int collectCapacityBack = 0;
    float movementSpeed = 0;
    float stackDuration = 0;
    float mineSpeed = 0;
    float mineCountdown = 0;
    float stamina = 0;
    int power = 0;
    float income = 0;
    float cleanRadius = 0;
    /// How many are hired, and how many can be. Only the remote hire levels set the latter.
    int buyCount = 0;
    int totalCount = 0;
    std::vector<int> costAmounts;

    CharacterPersistData() = default;
    explicit CharacterPersistData(engine::Ref<CharacterItem> item);

    bool IsMax() const { return buyCount == totalCount; }
    bool CanBuy() const;
    /// The price of the next hire.
    int Price() const;

    void CopyValuesFrom(const CharacterItem& item) override;
    /// Throws std::invalid_argument for MineDamage, which is no stat of a character.
    std::pair<bool, IdleLevelUpgrade*> UpgradeLevel(CharacterUpgradeType type) override;
    void Fields(engine::FieldList& f);

private:
    void DidSetIdleItem() override;
    void DidSetRemoteLevels() override;
    void SetStat(CharacterUpgradeType type, float value);
};

}  // namespace game
