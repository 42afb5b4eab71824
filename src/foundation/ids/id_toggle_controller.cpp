/*
 * Switches the looks in a list by id, scanning its pairs in order; an id that matches no pair
 * switches nothing on.
 */
#include "foundation/ids/id_toggle_controller.h"

#include <algorithm>

namespace game {

void IdToggleController::SetActiveItem(std::string_view id) {
    IdTogglePair* match = nullptr;
    for (IdTogglePair& pair : pairs) {
        if (pair.id == id) {
            // An earlier pair with the same id is passed over entirely, so it keeps whatever state
            // it had.
            match = &pair;
        } else {
            pair.objectToggle.SetEnabled(false);
        }
    }
    // Last, because pairs may share objects.
    if (match) match->objectToggle.SetEnabled(true);
}

void IdStarterToggleController::SetActiveItem(std::string_view id, bool hideAll) {
    if (hideAll) HideAll();
    const auto match = std::ranges::find(pairs, id, &IdStarterTogglePair::id);
    if (match != pairs.end()) match->toggle.SetEnabled(true);
}

void IdStarterToggleController::HideAll() {
    for (IdStarterTogglePair& pair : pairs) pair.toggle.SetEnabled(false);
}

}  // namespace game
