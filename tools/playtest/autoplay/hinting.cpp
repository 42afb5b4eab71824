/*
 * Goes through the highlighted hints and taps the first whose button can be pressed now, or makes
 * no move.
 */
#include "hinting.h"

#include "engine/engine.h"
#include "engine/ui/button.h"
#include "firstplay/tutorials/remote_onboarding_item.h"
#include "sight.h"
#include "world_snapshot.h"

namespace playtest {

std::optional<Move> Hinting::Consider(const Sight& sight) {
    if (!sight.IsPlaying()) return std::nullopt;
    for (const auto& hint : FindAll<game::ButtonClickOnboardingListener>()) {
        if (!hint->IsHighlighted() || !hint->button || !hint->GetObject().ActiveInHierarchy()) continue;
        // Only if it shows and nothing covers it.
        const auto button = sight.Button(hint->button->GetObject().Name());
        // The lookup goes by name, so the address is compared in case it found another button of
        // the same name.
        if (button && button.Get() == &hint->button->GetObject()) return Move{.tap = button};
    }
    return std::nullopt;
}

}  // namespace playtest
