#pragma once

#include "activity.h"
#include "walker.h"

namespace game {
class Storage;
}

namespace playtest {

/// In the gym: brings each machine the equipment that its trainee asks for from the stands, empties hands of what
/// nobody wants into the bin, collects the money, buys the machines that it can afford, and leaves when the work is
/// done.
class Coaching : public Activity {
public:
    std::optional<Move> Consider(const Sight& sight) override;

private:
    /// The stand that the player stands at. He stays until he holds what the machines still want of it.
    engine::Ref<game::Storage> _stand;
    Walker _walker;
};

}  // namespace playtest
