#pragma once

#include "activity.h"

namespace playtest {

/// Presses a button that a one-time hint lights up, as soon as it can be pressed; the window it opens is closed like
/// any other.
class Hinting : public Activity {
public:
    std::optional<Move> Consider(const Sight& sight) override;
};

}  // namespace playtest
