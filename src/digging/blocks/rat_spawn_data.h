#pragma once

#include "foundation/remote/remote_item_data.h"
#include "foundation/states/remote_state_data.h"

namespace engine {
class FieldList;
}

namespace game {

/// How often rats come out of broken blocks, and how fast they run.
struct RatSpawnData : BaseRemoteItem {
    int ratio = 0;               // Percent.
    int repetitiveFixCount = 0;  // Successful rolls from one rat to the next.
    float ratSpeed = 0;
    bool rat2Enabled = false;
    float rat2Speed = 0;
    RemoteStateData activityData;

    /// Rolls the chance.
    bool CanSpawnRat() const;
    void Fields(engine::FieldList& f);
};

}  // namespace game
