#pragma once

#include "foundation/core/singleton.h"

namespace game {

/// What starts and restarts a level.
class ILevelController {
public:
    virtual ~ILevelController() = default;

    virtual void Init() = 0;
    virtual void OnRestart() = 0;
    virtual void OnSceneChangeStarted() = 0;
};

// Markers that a scene may carry. They have no behaviour.
class LevelController : public engine::Component {};
class IdleLevelController : public KelvoStudio::Singleton<IdleLevelController> {};
class LevelIndicator : public engine::Component {};

}  // namespace game
