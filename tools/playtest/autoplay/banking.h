#pragma once

#include <optional>

#include "activity.h"

namespace playtest {

/// Claims the money bank whenever a day's money is ready: opens the panel from the HUD, brings the ready card into
/// view, claims it, waits for the money to land, and closes the panel once nothing is left to claim.
class Banking : public Activity {
public:
    std::optional<Move> Consider(const Sight& sight) override;
};

}  // namespace playtest
