#pragma once

#include "activity.h"

namespace playtest {

/// Takes the next cell: by a bribe from an inmate who is much the stronger, and else by force.
class Fighting : public Activity {
public:
    std::optional<Move> Consider(const Sight& sight) override;
};

}  // namespace playtest
