/*
 * Names the fields of the remote condition data, nested from the whole through its groups to
 * single conditions.
 */
#include "foundation/states/remote_state_data.h"

#include "engine/data/json.h"

namespace game {

void RemoteStateContainer::Fields(engine::FieldList& f) {
    // The explicit key differs from the member's name, unlike the other fields here.
    f("state", state, {.key = "game_state"});
    f("isActive", isActive);
    f("type", type);
    f("value", value);
}

void RemoteGameStateData::Fields(engine::FieldList& f) {
    f("activityType", activityType);
    f("states", states);
}

void RemoteStateData::Fields(engine::FieldList& f) { f("data", data); }

void BasicRemoteStates::Fields(engine::FieldList& f) { f("states", states); }

}  // namespace game
