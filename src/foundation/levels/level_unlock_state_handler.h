#pragma once

#include "foundation/scenes/scene_type.h"

namespace game {

/// The way for features to unlock a level. The caller then goes there, as a rule by SceneLoader::BlinkToScene.
class LevelUnlockStateHandler {
public:
    /// An unlock has happened, and the next level to start must announce it.
    inline static bool LevelUnlockedState = false;

    static void UnlockLevel(SceneType sceneType);
};

}  // namespace game
