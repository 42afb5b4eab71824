#include "shop/ads/ads_data.h"

#include "engine/data/json.h"

namespace game {

void InterstitialData::Fields(engine::FieldList& f) {
    BaseRemoteItem::Fields(f);
    f("duration", duration);
    f("timerBased", timerBased);
    f("adWatchAddTimer", adWatchAddTimer);
    f("adCallActions", adCallActions);
    f("stateData", stateData);
}

}  // namespace game
