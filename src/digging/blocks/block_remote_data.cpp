/*
 * Answers questions about the price, health and payout of block kinds from tables that the Fields
 * methods bind to their keys. A missing id is no error: each lookup falls back to an empty result
 * or a default.
 */
#include "digging/blocks/block_remote_data.h"

#include <algorithm>

#include "engine/data/json.h"
#include "idle/economy/idle_inventory.h"
#include "idle/economy/idle_references.h"
#include "idle/upgrades/cost_manager.h"

namespace game {

std::optional<int> BlockRemoteDataCollection::GetMaxHealth(std::string_view id) const {
    const int* maxHealth = _maxHealths.Find(id);
    return maxHealth ? std::optional(*maxHealth) : std::nullopt;
}

CurrencyCost BlockRemoteDataCollection::GetBlockCost(std::string_view id) const {
    if (const CurrencyPair* cost = FindCost(id)) return CostManager::Instance()->ConvertCurrencyPair(*cost);
    return {IdleInventory::References().moneyCurrency, 100};
}

// Null covers two cases: an id that is not in the table, and an entry without a cost. The pointer
// leads into the entry itself, so it is good only as long as the entry is.
const CurrencyPair* BlockRemoteDataCollection::FindCost(std::string_view id) const {
    const BlockRemoteData* block = _blocks.Find(id);
    return block && block->cost ? &*block->cost : nullptr;
}

int CurrencyBlockData::GetCurrencyAmount(std::string_view id) const {
    // A linear search, so the first of two pairs with the same id wins.
    const auto pair = std::ranges::find(_currencies, id, &CurrencyPair::currency);
    return pair != _currencies.end() ? pair->amount : 1;
}

void BlockRemoteData::Fields(engine::FieldList& f) { f("cost", cost); }

void BlockRemoteDataCollection::Fields(engine::FieldList& f) {
    f("blocks", _blocks);
    f("maxHealths", _maxHealths);
}

void CurrencyBlockData::Fields(engine::FieldList& f) {
    BaseRemoteItem::Fields(f);
    f("currencies", _currencies);
}

}  // namespace game
