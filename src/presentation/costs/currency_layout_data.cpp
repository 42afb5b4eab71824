/*
 * Finds a currency's icon entry, by key for a reference and by a scan of the ids for a string.
 */
#include "presentation/costs/currency_layout_data.h"

#include <stdexcept>

#include "idle/economy/currency.h"

namespace game {

const CurrencyIconData& CurrencyLayoutData::GetData(engine::Ref<Currency> currency) const {
    if (const CurrencyIconData* data = pairs.Find(currency)) return *data;
    throw std::out_of_range(Name() + " has no icon for \"" + currency->id + "\".");
}

const CurrencyIconData& CurrencyLayoutData::GetData(std::string_view currency) const {
    for (const auto& [listed, data] : pairs) {
        if (listed->id == currency) return data;
    }
    // An empty map has no first entry to fall back on, so here the lookup by id throws too.
    if (pairs.empty()) throw std::out_of_range(Name() + " has no icons.");
    return pairs.begin()->second;
}

}  // namespace game
