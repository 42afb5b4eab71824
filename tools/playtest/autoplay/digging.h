#pragma once

#include "activity.h"

namespace playtest {

/// In the mine: digs the next block, pays for walls, goes home when the countdown starts, and climbs or crawls out at
/// the far end.
class Digging : public Activity {
public:
    std::optional<Move> Consider(const Sight& sight) override;

private:
    engine::Ref<engine::SceneObject> DigButton(const Sight& sight);

    double _lastSwingOrPress = 0;
};

}  // namespace playtest
