#pragma once

#include "engine/world/component.h"

namespace game {

/// Resets the dig progress at every attempt to unlock a level, from its first enabling until it is destroyed.
class LevelDataResetHandler : public engine::Component {
public:
    static void ResetData();
    static void ResetLevelAndGemstones();

private:
    void OnEnable() override;
    void OnDestroy() override;
};

}  // namespace game
