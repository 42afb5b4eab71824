#pragma once

#include <vector>

#include "engine/world/asset.h"
#include "foundation/core/singleton.h"
#include "foundation/saving/save_data.h"

namespace engine {
class FieldList;
class Template;
}  // namespace engine

namespace game {

class VoidEvent;

class CollectibleItem : public engine::Asset {
public:
    enum class Type { None, CollectibleType1 };
    enum class FactorType { None, Positive, Negative };

    Type type = Type::None;
    FactorType factorType = FactorType::None;
    engine::Ref<engine::Template> itemTemplate;
};

/// How many of one type have been collected.
struct CurrencyItem {
    CollectibleItem::Type type = CollectibleItem::Type::None;
    int amount = 0;

    CurrencyItem() = default;
    explicit CurrencyItem(CollectibleItem::Type itemType) : type(itemType) {}

    void Fields(engine::FieldList& f);
};

/// A pick-up that the player collects by touching its trigger.
class Collectible : public engine::Component {
public:
    // Authored.
    CollectibleItem::Type type = CollectibleItem::Type::None;
    CollectibleItem::FactorType factorType = CollectibleItem::FactorType::None;
    int valueOfCollectible = 0;

    /// Looked up at the start.
    engine::Ref<CollectibleItem> collectableItem;

private:
    void OnStart() override;
    void OnTriggerEnter(engine::Collider& other) override;
};

/// Counts collectibles by type. It saves only when asked to.
class CollectibleManager : public KelvoStudio::Singleton<CollectibleManager>, public ISaveData {
public:
    // Authored.
    std::vector<CurrencyItem> currencies;
    /// By the number of the type.
    std::vector<engine::Ref<CollectibleItem>> allCollectableItems;
    engine::Ref<VoidEvent> onCurrencyChange;

    void AddAmount(int amount, CollectibleItem::Type type);
    /// Stops at 0.
    void RemoveAmount(int amount, CollectibleItem::Type type);
    float GetCollectibleType1Amount();

    // The first of equals. They throw when there is no item with a type.
    CurrencyItem MaxCurrencyItem() const;
    CurrencyItem MinCurrencyItem() const;

    /// No total is kept beside the amounts.
    void SetTotalCollectibleCount() {}
    void GetTotalCollectibleCount() {}

    std::string DataKey() const override { return "CollectibleData"; }
    void SaveData() override;
    void LoadData() override;

private:
    void OnStart() override;
    CurrencyItem& ItemOf(CollectibleItem::Type type);
    std::vector<CurrencyItem> TypedItems() const;
};

}  // namespace game
