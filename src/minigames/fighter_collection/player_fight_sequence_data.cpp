/*
 * Binds the kick or punch settings to JSON keys spelled like the members, so renaming a key cuts
 * it off from existing data.
 */
#include "minigames/fighter_collection/player_fight_sequence_data.h"

#include "engine/data/json.h"

namespace game {

void PlayerFightSequenceData::Fields(engine::FieldList& f) {
    f("actionAnimationId", actionAnimationId);
    f("reactionAnimationId", reactionAnimationId);
    f("moveDuration", moveDuration);
    f("rotateDuration", rotateDuration);
    f("wait", wait);
    f("delay", delay);
    f("delay2", delay2);
}

}  // namespace game
