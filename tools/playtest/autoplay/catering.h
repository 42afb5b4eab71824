#pragma once

#include "activity.h"
#include "walker.h"

namespace game {
class DirtyTableArea;
}

namespace playtest {

/// In the canteen: carries food from the stations to the counters that the line needs, clears the seats of plates,
/// wipes the tables, collects what the diners pay, buys desks and stations, and leaves once the work is done. Where the
/// tutorial points, it goes first.
class Catering : public Activity {
public:
    std::optional<Move> Consider(const Sight& sight) override;

private:
    Move Go(engine::Vector3 place, const Sight& sight);

    /// The table that the player is wiping. He stays until it is clean.
    engine::Ref<game::DirtyTableArea> _table;
    /// The hands were full of food that no counter had room for while the line waited for another: they go on
    /// emptying into the bin until none of it is left, since a station on the way would fill them again.
    bool _isUnloading = false;
    Walker _walker;
};

}  // namespace playtest
