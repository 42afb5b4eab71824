#pragma once

#include <string>
#include <vector>

#include "engine/data/ordered_map.h"
#include "foundation/remote/remote_item_data.h"
#include "foundation/states/remote_state_data.h"

namespace engine {
class FieldList;
}

namespace game {

/// When and how the player is asked to rate the game.
struct AppRatingData : BaseRemoteItem {
    bool timerBased = false;
    int duration = 0;
    std::vector<std::string> texts;
    engine::OrderedMap<std::string, bool> callActions;
    DeviceBasedBool showPopup;
    RemoteStateData activityData;

    void Fields(engine::FieldList& f);
};

}  // namespace game
