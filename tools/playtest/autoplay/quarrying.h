#pragma once

#include "activity.h"
#include "walker.h"

namespace playtest {

/// In the quarry: swings at the nearest whole rock, gathers the ore that flies out, unloads it into the cart, collects
/// the cart's money, and leaves when the work is done.
class Quarrying : public Activity {
public:
    std::optional<Move> Consider(const Sight& sight) override;

private:
    Walker _walker;
};

}  // namespace playtest
