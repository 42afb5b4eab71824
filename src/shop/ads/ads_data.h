#pragma once

#include <string>

#include "engine/data/ordered_map.h"
#include "foundation/remote/remote_item_data.h"
#include "foundation/states/remote_state_data.h"

namespace engine {
class FieldList;
}

namespace game {

/// When interstitial ads are shown.
struct InterstitialData : BaseRemoteItem {
    /// Seconds at the least between two ads: with none, an ad would follow every ad.
    static constexpr int MinDuration = 5;

    int duration = 420;       // Seconds between two ads.
    bool timerBased = false;  // Otherwise a due ad waits for one of the call actions.
    int adWatchAddTimer = 0;  // Seconds by which a watched rewarded ad puts off the next one.
    engine::OrderedMap<std::string, bool> adCallActions;
    RemoteStateData stateData;

    void Fields(engine::FieldList& f);
};

struct BannerData : BaseRemoteItem {};

}  // namespace game
