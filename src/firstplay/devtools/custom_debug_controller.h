#pragma once

#include "foundation/core/singleton.h"

namespace game {

struct CustomDebugData {
    /// Cells switch between their selected and unselected models.
    bool changeMesh = false;
    /// The dig levels set up their stages. Without it no progress is saved.
    bool initStage = false;
    bool initRoom = false;
};

/// Switches with which a developer can look at a level without parts of its set-up.
class CustomDebugController : public KelvoStudio::Singleton<CustomDebugController> {
public:
    // Authored.
    game::CustomDebugData customDebugData;

    const game::CustomDebugData& CustomDebugData() const { return customDebugData; }
};

}  // namespace game
