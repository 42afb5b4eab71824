#pragma once

#include "engine/world/component.h"

namespace game {

/// Drops the flags that are not permanent whenever a level is about to load.
class LevelChangeStateChecker : public engine::Component {
private:
    void OnEnable() override;
    void OnDisable() override;
    void OnSceneWillChange();
};

}  // namespace game
