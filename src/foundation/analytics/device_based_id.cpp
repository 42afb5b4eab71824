/*
 * Hands out the android text, an empty one counting as none, and lists both texts as fields.
 */
#include "foundation/analytics/device_based_id.h"

#include "engine/data/json.h"

namespace game {

bool DeviceBasedID::GetId(std::string& id) const {
    id = android;
    return !id.empty();
}

void DeviceBasedID::Fields(engine::FieldList& f) {
    f("android", android);
    f("ios", ios);
}

}  // namespace game
