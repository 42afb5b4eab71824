/*
 * Previews skins in the shop and writes out their descriptions. Enabling, card selections and the
 * panel's opening all reach the LoadSkin(id) override; its base call dresses the model and raises
 * the text that SkinDescriptionHandler puts in its label.
 */
#include "shop/skins/skin_display_controller.h"

#include "engine/animation/animator.h"
#include "engine/ui/label.h"
#include "shop/skins/skin_change_ui_controller.h"
#include "shop/skins/skin_product.h"

namespace game {

void SkinDisplayController::OnEnable() {
    // The base loads the worn skin through the virtual LoadSkin, so enabling sets the animator's
    // trigger as well.
    SkinController::OnEnable();
    SkinProduct::OnSkinSelected.Add(this, &SkinDisplayController::OnSkinSelected);
    SkinChangeUIController::OnPanelShow.Add(this, &SkinDisplayController::OnPanelShow);
}

void SkinDisplayController::OnDisable() {
    SkinController::OnDisable();
    SkinProduct::OnSkinSelected.Remove(this, &SkinDisplayController::OnSkinSelected);
    SkinChangeUIController::OnPanelShow.Remove(this, &SkinDisplayController::OnPanelShow);
}

void SkinDisplayController::LoadSkin(const std::string& id) {
    SkinController::LoadSkin(id);
    if (animator) animator->SetTrigger(id);
}

// Bound to creation rather than enabling, so the label is kept current even while this component
// is disabled.
void SkinDescriptionHandler::OnCreate() {
    SkinController::OnSkinDescriptionChanged.Add(this, &SkinDescriptionHandler::SetDescription);
}

void SkinDescriptionHandler::OnDestroy() {
    SkinController::OnSkinDescriptionChanged.Remove(this, &SkinDescriptionHandler::SetDescription);
}

void SkinDescriptionHandler::SetDescription(const std::string& text) { description->SetText(text); }

}  // namespace game
