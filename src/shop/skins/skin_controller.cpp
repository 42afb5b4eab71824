#include "shop/skins/skin_controller.h"

#include "foundation/saving/persist_manager.h"

namespace game {

void SkinController::OnEnable() {
    OnSkinIdChanged.Add(this, &SkinController::FollowWornSkin);
    LoadSkin();
}

void SkinController::OnDisable() { OnSkinIdChanged.Remove(this, &SkinController::FollowWornSkin); }

void SkinController::LoadSkin() { LoadSkin(PersistManager::Instance()->CurrentSkinId()); }

void SkinController::LoadSkin(const std::string& id) {
    skinActivityHandler->SetActiveItem(id);
    OnSkinDescriptionChanged.Raise(data.GetValue(id));
}

}  // namespace game
