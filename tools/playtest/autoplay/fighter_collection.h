#pragma once

#include <optional>

#include "activity.h"

namespace playtest {

/// Meets the fighters in the prison yard once they wait there: asks the Fight button for the way unless the arrows
/// already show it, walks where they point, and keeps his hands still while he kicks and punches.
class FighterCollection : public Activity {
public:
    std::optional<Move> Consider(const Sight& sight) override;

private:
    /// The Fight button has been asked for the way to the group that waits now.
    bool _asked = false;
};

}  // namespace playtest
