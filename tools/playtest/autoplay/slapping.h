#pragma once

#include <optional>

#include "activity.h"

namespace playtest {

/// Goes to the slap ring by day whenever a fight is free, and fights as one who has learnt the bar: he watches the
/// pointer swing and slaps when it is about to reach the strongest segments. After a match he goes on while he
/// can, and else goes back to the prison.
class Slapping : public Activity {
public:
    std::optional<Move> Consider(const Sight& sight) override;

private:
    std::optional<Move> InRing(const Sight& sight);
    std::optional<Move> Slap();

    /// The pointer's value at the last look, to tell which way it swings.
    std::optional<float> _lastValue;
    double _lastLook = 0;
    /// When he last had something to do in the ring; one who has had nothing for long gives up and leaves.
    std::optional<double> _lastAction;
};

}  // namespace playtest
