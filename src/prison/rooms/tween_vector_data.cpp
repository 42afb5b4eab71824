/*
 * Binds each tween setting except the target to a named field of the list.
 */
#include "prison/rooms/tween_vector_data.h"

#include "engine/data/json.h"

namespace game {

void TweenVectorData::Fields(engine::FieldList& f) {
    f("duration", duration);
    f("power", power);
    f("delay", delay);
    f("vector", vector);
    f("ease", ease);
}

}  // namespace game
