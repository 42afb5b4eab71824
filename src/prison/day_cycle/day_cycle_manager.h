#pragma once

#include "foundation/core/singleton.h"

namespace game {

/// A level's clock of day and night.
class DayCycleManager : public KelvoStudio::Singleton<DayCycleManager> {
public:
    /// A change towards day (true) or night has begun.
    inline static engine::Event<bool> onDayGonnaChange;
};

}  // namespace game
