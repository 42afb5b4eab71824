/*
 * Pays the giveaway's currencies into the inventory on start and remembers the id of each paid
 * currency in a save file. The saved ids are loaded before the collection is read; in the other
 * order, currencies claimed in an earlier run would be paid again.
 */
#include "shop/products/giveaway_claimer.h"

#include <algorithm>

#include "engine/storage/save_store.h"
#include "foundation/settings/game_settings.h"
#include "idle/economy/idle_inventory.h"
#include "shop/products/product_giveaway_data.h"
#include "shop/products/product_giveaway_handler.h"

namespace game {

void GiveawayClaimer::OnStart() {
    LoadData();
    LoadCurrencies();
}

void GiveawayClaimer::LoadData() {
    currencyIds = engine::SaveStore::LoadOrDefault(DataKey(), GameSettings::AppendFilePath(DataKey()), currencyIds);
}

void GiveawayClaimer::SaveData() {
    engine::SaveStore::Save(DataKey(), currencyIds, GameSettings::AppendFilePath(DataKey()));
}

void GiveawayClaimer::LoadCurrencies() {
    if (const GiveawayCollection* collection = ProductGiveawayHandler::GetGiveawayCollection()) {
        ClaimCurrencies(collection->currencyPairs);
    }
}

void GiveawayClaimer::ClaimCurrencies(const std::vector<CurrencyPair>& pairs) {
    bool claimedAny = false;
    // The claimed list grows inside the loop, so a currency listed twice is paid once: with 50
    // gold and then 30 gold, the 30 is skipped.
    for (const CurrencyPair& pair : pairs) {
        if (IsCurrencyClaimed(pair.currency)) continue;
        ClaimCurrency(pair);
        claimedAny = true;
    }
    // One write covers the whole pass, and a pass that pays nothing writes nothing.
    if (claimedAny) SaveData();
}

// A pair that pays nothing still uses up its currency's one giveaway.
void GiveawayClaimer::ClaimCurrency(const CurrencyPair& pair) {
    IdleInventory::EarnCurrency(pair);
    currencyIds.push_back(pair.currency);
}

bool GiveawayClaimer::IsCurrencyClaimed(const std::string& currencyId) const {
    return std::ranges::find(currencyIds, currencyId) != currencyIds.end();
}

}  // namespace game
