#pragma once

#include "activity.h"
#include "walker.h"

namespace game {
class Storage;
}

namespace playtest {

/// In the infirmary: brings each bed the things that its patient asks for from the shelves, wipes the beds that have
/// been left dirty, collects the money, buys the beds that it can afford, and leaves when the work is done.
class Nursing : public Activity {
public:
    std::optional<Move> Consider(const Sight& sight) override;

private:
    /// The shelf that the player stands at. He stays until he holds what the beds still want of it.
    engine::Ref<game::Storage> _shelf;
    /// On the way to the bin, or at it, until the hands are empty.
    bool _emptying = false;
    Walker _walker;
};

}  // namespace playtest
