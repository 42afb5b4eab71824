/*
 * Lists the two durations under the keys that identify them in data.
 */
#include "idle/zones/custom_zone_duration_data.h"

#include "engine/data/json.h"

namespace game {

void CustomZoneDurationData::Fields(engine::FieldList& f) {
    f("walking", walking);
    f("mopping", mopping);
}

}  // namespace game
