#pragma once

#include "activity.h"

namespace playtest {

/// Now and then walks over to a money bag or a crate of potions that has turned up, and takes it for an ad; more
/// rarely, and not in the first nights, takes a boost of the tunnel or the ring from its HUD button.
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
