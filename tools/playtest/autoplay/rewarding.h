#pragma once

#include "activity.h"

namespace playtest {

/// Now and then walks over to a reward that has turned up in the room (a money bag, goods, a machine, the quarry's pick
/// or rock, a VIP patient, a hired hand), and takes it for an ad; more rarely, and not in the first nights, takes a
/// boost: big gloves, or one of the work rooms, the tunnel or the ring from its HUD button.
class Rewarding : public Activity {
public:
    std::optional<Move> Consider(const Sight& sight) override;

private:
    /// Not every one: a player busy with the day's work lets some go.
    double _nextClaim = 0;
    /// The boosts wait until the game is well under way.
    double _nextBoost = 1500;
};

}  // namespace playtest
