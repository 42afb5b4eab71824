#pragma once

#include "activity.h"

namespace playtest {

/// Taps through the story, sits through a rewarded ad and skips any other. What comes after it has a level to play.
class Watching : public Activity {
public:
    std::optional<Move> Consider(const Sight& sight) override;

private:
    double _nextTap = 0;
};

/// Turns down offers, and closes whatever is open.
class Answering : public Activity {
public:
    std::optional<Move> Consider(const Sight& sight) override;
    /// The answer to whatever is open, if anything is.
    static std::optional<Move> Answer(const Sight& sight);
};

}  // namespace playtest
