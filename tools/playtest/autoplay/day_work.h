#pragma once

#include <optional>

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
    /// Skips the day's purses when none has been picked for long, as when no one carries one any more, so that the
    /// day can end.
    std::optional<Move> SkipEmptyHanded(const Sight& sight);

    struct Stall {
        int left = 0;
        double since = 0;
    };

    Walker _walker;
    /// How many purses the day's quest still wants, and since when.
    std::optional<Stall> _stalled;
};

}  // namespace playtest
