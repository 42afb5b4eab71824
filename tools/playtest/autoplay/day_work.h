#pragma once

#include "activity.h"
#include "walker.h"

namespace playtest {

/// Drives the mop machine up and down the floor, lane by lane.
class Mopping : public Activity {
public:
    std::optional<Move> Consider(const Sight& sight) override;

private:
    int _corner = -1;
    double _turnBy = 0;
};

/// On foot in the prison: follows the tutorial, picks up money, picks pockets, goes to work and goes to the mine.
class Errands : public Activity {
public:
    std::optional<Move> Consider(const Sight& sight) override;

private:
    Walker _walker;
};

}  // namespace playtest
