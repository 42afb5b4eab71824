#pragma once

#include "activity.h"
#include "walker.h"

namespace playtest {

/// At night, on the way back to the cell with a key in the pocket: picks the escape door's lock. It stands on the
/// lock's pad while the bars fill, one key each, and takes what the door gives: on the last key the guards come and
/// bring the player back to his cell, where the night goes on.
class Escaping : public Activity {
public:
    std::optional<Move> Consider(const Sight& sight) override;

private:
    Walker _walker;
};

}  // namespace playtest
