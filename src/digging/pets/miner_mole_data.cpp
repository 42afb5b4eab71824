/*
 * Range-checks the mole's tuning values and hands them by name to a field list.
 */
#include "digging/pets/miner_mole_data.h"

#include "engine/data/json.h"

namespace game {

bool MinerMoleRemoteSettings::IsValid() const {
    // Both bounds are exclusive: a moveSpeed of exactly 1 fails, and so does a default-built
    // object, whose speeds are 0.
    const auto isBetween = [](float value, float low, float high) { return value > low && value < high; };
    return damage >= 0 && damage <= 10 && isBetween(moveSpeed, 1, 15) && rotateSpeed > 50 &&
           isBetween(hitInterval, 0.1f, 5) && isBetween(mineAnimationSpeed, 0.2f, 5);
}

void MinerMoleRemoteSettings::Fields(engine::FieldList& f) {
    f("damage", damage);
    f("moveSpeed", moveSpeed);
    f("rotateSpeed", rotateSpeed);
    f("hitInterval", hitInterval);
    f("mineAnimationSpeed", mineAnimationSpeed);
}

}  // namespace game
