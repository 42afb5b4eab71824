/*
 * Builds the shared link from a configured text and the current store id, and decides from it and
 * the currency pairs whether sharing is on.
 */
#include "shop/share/native_share_data.h"

#include <algorithm>

#include "engine/data/json.h"
#include "foundation/settings/game_settings.h"

namespace game {

bool NativeShareData::Enabled() const {
    // The empty list is tested apart because all_of is true for it.
    return enabled && SharedLinkText() && !currencyPairs.empty() &&
           std::ranges::all_of(currencyPairs, &CurrencyPair::IsValid);
}

std::optional<std::string> NativeShareData::SharedLinkText() const {
    std::string storeId;
    // Without a store id there is no link, and so Enabled is false too.
    if (!GameSettings::Current()->storeLinks.GetId(storeId)) return std::nullopt;
    return _sharedLinkText + storeId;
}

void NativeShareData::Fields(engine::FieldList& f) {
    BaseRemoteItem::Fields(f);
    f("titleText", titleText);
    f("progressText", progressText);
    f("buttonText", buttonText);
    f("currencyPairs", currencyPairs);
    f("activityData", activityData);
    f("sharedLinkText", _sharedLinkText);
}

}  // namespace game
