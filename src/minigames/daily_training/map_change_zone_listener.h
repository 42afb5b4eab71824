#pragma once

#include "engine/world/component.h"

namespace game {

/// The training yard's way out.
class MapChangeZoneListener : public engine::Component {
public:
    /// The player confirmed leaving a training that is not finished.
    inline static engine::Event<> OnQuestSceneExitClick;
};

}  // namespace game
