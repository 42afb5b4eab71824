#pragma once

#include "engine/world/component.h"

namespace game {

class Building;
class CharacterBrainBase;

/// Moves a character out of the way of a building that is being unlocked.
class CharacterBuildingUnlockHandler : public engine::Component {
public:
    // Authored.
    engine::Ref<CharacterBrainBase> characterBrain;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnBuildingUnlock(Building& building);
};

}  // namespace game
