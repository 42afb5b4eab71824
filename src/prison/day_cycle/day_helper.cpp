/*
 * Reads the saved record afresh on every call, so the answers follow a switch as soon as it is
 * saved.
 */
#include "prison/day_cycle/day_helper.h"

#include "foundation/saving/persist_manager.h"

namespace game::DayHelper {

int TotalDayCount() {
    const PersistManager& persist = *PersistManager::Instance();
    return persist.DayCountA() + persist.DayCountB();
}

std::string GetDayName() { return PersistManager::Instance()->IsNight() ? "Night" : "Day"; }

}  // namespace game::DayHelper
