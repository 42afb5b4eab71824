#pragma once

#include "activity.h"
#include "walker.h"

namespace game {
class Storage;
}

namespace playtest {

/// In the canteen: carries food from the stations to the counters, clears and wipes the tables, takes the plates to
/// the cleaner, collects the money, buys what it can afford while there is work, and leaves when the work is done.
class Catering : public Activity {
public:
    std::optional<Move> Consider(const Sight& sight) override;

private:
    /// The pile that the player is bound for. He stays with it for as long as it is of use.
    engine::Ref<game::Storage> _pile;
    Walker _walker;
};

}  // namespace playtest
