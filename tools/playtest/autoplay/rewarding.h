#pragma once

#include "activity.h"

namespace playtest {

/// Now and then walks over to a reward that has turned up in the room (a money bag, goods, a machine, big gloves, the
/// quarry's pick or rock, a VIP patient, a hired hand), or taps a boost on the HUD, and takes it for an ad.
class Rewarding : public Activity {
public:
    std::optional<Move> Consider(const Sight& sight) override;

private:
    /// Not every one: a player busy with the day's work lets some go.
    double _nextClaim = 0;
    double _nextBoost = 0;
};

}  // namespace playtest
