/*
 * Touching a collectible adds its value to the manager's count for its type and then destroys the
 * object. The manager keeps one list of amounts, which play changes, saving writes and loading
 * replaces. AddAmount and RemoveAmount reach an entry through ItemOf, which creates it if missing,
 * and then raise the change event; loading raises none here.
 */
#include "presentation/arcade/collectible.h"

#include <algorithm>

#include "engine/data/enum_names.h"
#include "engine/data/json.h"
#include "engine/engine.h"
#include "engine/physics/collider.h"
#include "engine/storage/save_store.h"
#include "foundation/events/event_channel.h"
#include "foundation/settings/game_settings.h"

namespace game {

void CurrencyItem::Fields(engine::FieldList& f) {
    f("type", type);
    f("amount", amount);
}

void Collectible::OnStart() {
    const std::vector<engine::Ref<CollectibleItem>>& items = CollectibleManager::Instance()->allCollectableItems;
    // The enum's number is the index, so the list must follow the enum's order, with slot 0 for
    // None. A type past the end gets null.
    const auto index = static_cast<size_t>(type);
    collectableItem = index < items.size() ? items[index] : nullptr;
}

void Collectible::OnTriggerEnter(engine::Collider& other) {
    // A player with two colliders enters twice before the object is gone.
    if (other.GetObject().Tag() != "Player" || GetObject().IsBeingDestroyed()) return;
    CollectibleManager::Instance()->AddAmount(valueOfCollectible, type);
    engine::Destroy(GetObject());
}

void CollectibleManager::AddAmount(int amount, CollectibleItem::Type type) {
    ItemOf(type).amount += amount;
    onCurrencyChange->Raise();
}

void CollectibleManager::RemoveAmount(int amount, CollectibleItem::Type type) {
    CurrencyItem& item = ItemOf(type);
    // Taking 8 from 5 leaves 0.
    item.amount = std::max(item.amount - amount, 0);
    onCurrencyChange->Raise();
}

float CollectibleManager::GetCollectibleType1Amount() {
    return static_cast<float>(ItemOf(CollectibleItem::Type::CollectibleType1).amount);
}

CurrencyItem CollectibleManager::MaxCurrencyItem() const {
    return std::ranges::max(TypedItems(), {}, &CurrencyItem::amount);
}
CurrencyItem CollectibleManager::MinCurrencyItem() const {
    return std::ranges::min(TypedItems(), {}, &CurrencyItem::amount);
}

void CollectibleManager::SaveData() {
    engine::SaveStore::Save(DataKey(), currencies, GameSettings::AppendFilePath(DataKey()));
}

void CollectibleManager::LoadData() {
    currencies = engine::SaveStore::LoadOrDefault(DataKey(), GameSettings::AppendFilePath(DataKey()), currencies);
}

void CollectibleManager::OnStart() {
    // A list that already has entries is kept; an empty one gets an entry at 0 for each type but
    // None.
    if (!currencies.empty()) return;
    for (const CollectibleItem::Type type : engine::EnumValues<CollectibleItem::Type>()) {
        if (type != CollectibleItem::Type::None) currencies.emplace_back(type);
    }
}

// The reference points into the vector, and adding a type can move its entries, so use it before
// the next call.
CurrencyItem& CollectibleManager::ItemOf(CollectibleItem::Type type) {
    const auto found = std::ranges::find(currencies, type, &CurrencyItem::type);
    return found != currencies.end() ? *found : currencies.emplace_back(type);
}

std::vector<CurrencyItem> CollectibleManager::TypedItems() const {
    // Dropping the None entries from a copy leaves the saved list whole. The throw below comes
    // before max or min, which are undefined on an empty range.
    std::vector<CurrencyItem> items = currencies;
    std::erase_if(items, [](const CurrencyItem& item) { return item.type == CollectibleItem::Type::None; });
    if (items.empty()) throw std::logic_error("There is no collectible of any type to compare.");
    return items;
}

}  // namespace game
