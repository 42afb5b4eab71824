#pragma once

#include "activity.h"

namespace playtest {

/// Rolls dice for a cell now and then: always against an inmate who is much the stronger and cannot be bribed, and
/// otherwise at the first cell it meets and every third after. It buys a retry with an ad, or with diamonds when it has
/// them.
class Gambling : public Activity {
public:
    std::optional<Move> Consider(const Sight& sight) override;

private:
    int _cellsMet = 0;
    bool _choiceUp = false;
};

}  // namespace playtest
