/*
 * Binds the members of the remote records to their names, with derived records binding those of
 * their base first.
 */
#include "foundation/remote/remote_item_data.h"

#include "engine/data/json.h"

namespace game {

void BaseRemoteItem::Fields(engine::FieldList& f) { f("enabled", enabled); }

void UniqueBaseRemoteItem::Fields(engine::FieldList& f) {
    // Fields is not virtual, so without this call "enabled" would go unbound.
    BaseRemoteItem::Fields(f);
    f("id", id);
}

void ActivityRemoteItem::Fields(engine::FieldList& f) {
    BaseRemoteItem::Fields(f);
    f("stateData", stateData);
}

void DeviceBasedRemoteItem::Fields(engine::FieldList& f) {
    f("androidEnabled", androidEnabled);
    f("iosEnabled", iosEnabled);
}

void DeviceBasedBool::Fields(engine::FieldList& f) {
    f("android", android);
    f("ios", ios);
}

}  // namespace game
