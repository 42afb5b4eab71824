/*
 * Picks a model's look by skin id. The base takes the worn id from the save, while
 * IAPSkinController chooses between its target and the default by ownership; both use
 * LoadSkin(id), which switches the look and then announces its description.
 */
#include "shop/skins/skin_controller.h"

#include <utility>

#include "foundation/saving/persist_manager.h"
#include "shop/products/iap_manager.h"
#include "shop/products/iap_product_item.h"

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

void IAPSkinController::Init(std::string id) {
    if (_initialized) return;
    TargetId = std::move(id);
    IAPManager::OnPurchaseSuccess.Add(this, &IAPSkinController::OnPurchaseSuccess);
    LoadSkin();
    _initialized = true;
}

void IAPSkinController::LoadSkin() {
    if (TargetId.empty()) return;
    LoadSkin(item->AnyPurchased() ? TargetId : std::string(kDefaultSkin));
}

// Paired with Init rather than with OnEnable, so a purchase made while the component is disabled
// still changes the look.
void IAPSkinController::OnDestroy() {
    IAPManager::OnPurchaseSuccess.Remove(this, &IAPSkinController::OnPurchaseSuccess);
}

}  // namespace game
