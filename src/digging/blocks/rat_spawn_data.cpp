/*
 * Rolls the chance of a rat and binds its remote settings to their keys, after those of the base.
 */
#include "digging/blocks/rat_spawn_data.h"

#include "engine/data/json.h"
#include "engine/math/random.h"

namespace game {

// A ratio of 25 passes on rolls of 1 to 25. Zero never passes, since rolls start at 1, and 100
// needs no roll.
bool RatSpawnData::CanSpawnRat() const { return ratio == 100 || ratio >= engine::Random::Range(1, 101); }

void RatSpawnData::Fields(engine::FieldList& f) {
    BaseRemoteItem::Fields(f);
    f("ratio", ratio);
    f("repetitiveFixCount", repetitiveFixCount);
    f("ratSpeed", ratSpeed);
    f("rat2Enabled", rat2Enabled, {.key = "rat_2_enabled"});
    f("rat2Speed", rat2Speed, {.key = "rat_2_speed"});
    f("activityData", activityData);
}

}  // namespace game
