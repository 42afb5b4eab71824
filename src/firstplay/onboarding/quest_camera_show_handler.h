#pragma once

#include "engine/world/component.h"

namespace game {

/// Shows with the camera where the current quest is done.
class QuestCameraShowHandler : public engine::Component {
public:
    /// A level was unlocked, so the next start shows the player's room first.
    inline static bool ShowRoomSet = false;
};

}  // namespace game
