/*
 * Maps a currency pair to its two data field names.
 */
#include "shop/products/currency_pair_data.h"

#include "engine/data/json.h"

namespace game {

void CurrencyPair::Fields(engine::FieldList& f) {
    f("currency", currency);
    f("amount", amount);
}

}  // namespace game
