/*
 * Ties the static ResetData to unlock attempts, with the component as the subscription's owner.
 */
#include "foundation/levels/level_data_reset_handler.h"

#include "digging/gems/gem_discovery_handler.h"
#include "foundation/levels/level_unlocker.h"
#include "foundation/saving/persist_manager.h"

namespace game {

void LevelDataResetHandler::OnEnable() {
    // OnEnable can run again without a removal in between; a second subscription would reset the
    // data twice per attempt.
    LevelUnlocker::OnLevelTriedToUnlock.RemoveAll(this);
    LevelUnlocker::OnLevelTriedToUnlock.Add(this, &ResetData);
}

void LevelDataResetHandler::OnDestroy() { LevelUnlocker::OnLevelTriedToUnlock.RemoveAll(this); }

void LevelDataResetHandler::ResetData() { PersistManager::Instance()->ResetLevelData(); }

void LevelDataResetHandler::ResetLevelAndGemstones() {
    ResetData();
    GemDiscoveryHandler::OnGemstoneReset.Raise();
}

}  // namespace game
