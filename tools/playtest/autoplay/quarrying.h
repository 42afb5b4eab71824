#pragma once

#include <map>

#include "activity.h"
#include "walker.h"

namespace game {
class ResourceContainer;
class WorldResourceItem;
}  // namespace game

namespace playtest {

/// In the quarry: follows its tutorial, breaks rocks by standing by them while the pick swings, gathers the ore that
/// they drop, carries full hands to the cart, collects the money, and leaves when the work is done.
class Quarrying : public Activity {
public:
    std::optional<Move> Consider(const Sight& sight) override;

private:
    /// The rock that the player is breaking. He stays by it until it is broken.
    engine::Ref<game::ResourceContainer> _rock;
    /// The piece of ore that he is on his way to, and since when.
    engine::Ref<game::WorldResourceItem> _ore;
    double _oreSince = 0;
    /// Pieces that lie where he could not get to them, and until when they are left alone.
    std::map<const game::WorldResourceItem*, double> _outOfReach;
    Walker _walker;
};

}  // namespace playtest
