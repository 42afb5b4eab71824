/*
 * Maps the interstitial settings to named fields, the base item's first, and attaches a range
 * check to the duration.
 */
#include "shop/ads/ads_data.h"

#include "engine/data/json.h"
#include "foundation/remote/remote_limits.h"

namespace game {

void InterstitialData::Fields(engine::FieldList& f) {
    BaseRemoteItem::Fields(f);
    // Static, so the pointer given to the field list stays valid after this call. A duration of 3
    // is out of range, and 420 is not.
    static const RemoteCheck<int> kDuration(
        [](const int& seconds) { return OutOfRange(seconds, MinDuration, kNoLimit); });
    f("duration", duration, {.converter = &kDuration});
    f("timerBased", timerBased);
    f("adWatchAddTimer", adWatchAddTimer);
    f("adCallActions", adCallActions);
    f("stateData", stateData);
}

}  // namespace game
