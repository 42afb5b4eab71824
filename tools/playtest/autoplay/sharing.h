#pragma once

#include "activity.h"

namespace playtest {

/// Shares the game once, by day in a prison: opens the share panel from the HUD, taps invite and sends on the sheet.
/// Once a share has been paid it leaves the button alone, and the open panel is closed like any other window.
class Sharing : public Activity {
public:
    std::optional<Move> Consider(const Sight& sight) override;
};

}  // namespace playtest
