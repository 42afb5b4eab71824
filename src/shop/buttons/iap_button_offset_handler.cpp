/*
 * Places the target at the position stored in the current level's data at each scene start heard
 * while enabled. LoadOffset can also be called directly.
 */
#include "shop/buttons/iap_button_offset_handler.h"

#include "digging/level/level_data_helper.h"
#include "foundation/scenes/scene_loader.h"

namespace game {

void IAPButtonOffsetHandler::OnEnable() { SceneLoader::OnSceneStart.Add(this, &IAPButtonOffsetHandler::OnSceneStart); }

void IAPButtonOffsetHandler::OnDisable() {
    SceneLoader::OnSceneStart.Remove(this, &IAPButtonOffsetHandler::OnSceneStart);
}

void IAPButtonOffsetHandler::LoadOffset() {
    target->SetLocalPosition(LevelDataHelper::CurrentLevelData().iapButtonsLocalPosition);
}

}  // namespace game
