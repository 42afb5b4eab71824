#pragma once

#include "activity.h"
#include "walker.h"

namespace game {
class Storage;
}

namespace playtest {

/// In the laundry: carries clothes from pile to pile until the work is done, buys machines, and leaves with the money.
class Laundering : public Activity {
public:
    std::optional<Move> Consider(const Sight& sight) override;

private:
    /// The pile that the player is bound for. He stays with it for as long as it is of use.
    engine::Ref<game::Storage> _pile;
    Walker _walker;
};

}  // namespace playtest
