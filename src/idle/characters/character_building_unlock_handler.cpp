/*
 * Tests every building unlock against the character's position and snaps the character to the
 * point the building offers, if any. The event is static, so each enabled handler hears of all
 * buildings and must unsubscribe when disabled.
 */
#include "idle/characters/character_building_unlock_handler.h"

#include "engine/engine.h"
#include "idle/buildings/building.h"
#include "idle/characters/character_brain_base.h"

namespace game {

void CharacterBuildingUnlockHandler::OnEnable() {
    Building::OnBuildingUnlock.Add(this, &CharacterBuildingUnlockHandler::OnBuildingUnlock);
}

void CharacterBuildingUnlockHandler::OnDisable() {
    Building::OnBuildingUnlock.Remove(this, &CharacterBuildingUnlockHandler::OnBuildingUnlock);
}

void CharacterBuildingUnlockHandler::OnBuildingUnlock(Building& building) {
    const auto point = building.buildingUnlockActionData.CanSnap(characterBrain->GetTransform().Position());
    if (point) characterBrain->Snap(*point);
}

}  // namespace game
