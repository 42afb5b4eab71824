#pragma once

#include "activity.h"

namespace playtest {

/// Walks to a place. Where standing there brings nothing, it steps aside and comes again.
class Walker {
public:
    Move To(engine::Vector3 place, const Sight& sight);

private:
    engine::Vector3 _stood = engine::kZero;
    double _since = 0;
    int _retries = 0;
};

}  // namespace playtest
