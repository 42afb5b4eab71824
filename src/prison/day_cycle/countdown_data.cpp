/*
 * Ties the two tuning values to their names in the data.
 */
#include "prison/day_cycle/countdown_data.h"

#include "engine/data/json.h"

namespace game {

void CountdownData::Fields(engine::FieldList& f) {
    f("powerRatio", powerRatio);
    f("purchasedMultiplier", purchasedMultiplier);
}

}  // namespace game
