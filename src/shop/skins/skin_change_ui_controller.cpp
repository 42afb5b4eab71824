/*
 * Opens and closes the skin shop. Both buttons lead to ShowPanel, which selects the worn skin,
 * refreshes the cards, shows the panel and its preview and then raises OnPanelShow. Closing is
 * followed through the panel's own events, which keep IsShowing in step and switch the preview
 * off.
 */
#include "shop/skins/skin_change_ui_controller.h"

#include "foundation/saving/persist_manager.h"
#include "foundation/scenes/scene_loader.h"
#include "presentation/buttons/feature_buttons.h"
#include "presentation/ui/toggleable_panel.h"
#include "shop/buttons/shop_buttons.h"
#include "shop/products/iap_panel_handler.h"
#include "shop/skins/skin_controller.h"

namespace game {

void SkinChangeUIController::OnEnable() {
    SkinChangeButton::OnSkinChangeClick.Add(this, &SkinChangeUIController::ShowPanel);
    SkinBannerButton::OnSkinBannerButtonClick.Add(this, &SkinChangeUIController::ShowPanel);
    SceneLoader::OnSceneWillChange.Add(this, &SkinChangeUIController::OnSceneWillChange);
    panel->onWillShow.Add(this, &SkinChangeUIController::OnWillShow);
    panel->onDidHide.Add(this, &SkinChangeUIController::OnDidHide);
}

void SkinChangeUIController::OnDisable() {
    SkinChangeButton::OnSkinChangeClick.Remove(this, &SkinChangeUIController::ShowPanel);
    SkinBannerButton::OnSkinBannerButtonClick.Remove(this, &SkinChangeUIController::ShowPanel);
    SceneLoader::OnSceneWillChange.Remove(this, &SkinChangeUIController::OnSceneWillChange);
    if (panel) {
        panel->onWillShow.Remove(this, &SkinChangeUIController::OnWillShow);
        panel->onDidHide.Remove(this, &SkinChangeUIController::OnDidHide);
    }
}

// IsShowing is static and outlives this object, so a controller destroyed with its panel open
// would otherwise leave it true.
void SkinChangeUIController::OnDestroy() { IsShowing = false; }

void SkinChangeUIController::ShowPanel() {
    // Set before the refresh and the raise, so whatever reads it during either finds the worn skin
    // and not an earlier selection.
    SkinController::SelectedSkinId = PersistManager::Instance()->CurrentSkinId();
    initializer.Refresh();
    panel->Show();
    // On before the raise: a listener among these objects that subscribes in its OnEnable would
    // otherwise miss it.
    activityObjects.SetEnabled(true);
    OnPanelShow.Raise();
}

void SkinChangeUIController::OnSceneWillChange(SceneType /*sceneType*/) {
    // At once, and telling of it: a panel that is closed already tells nothing.
    panel->SetActivity(false, false);
    activityObjects.SetEnabled(false);
}

void SkinChangeUIController::OnWillShow() { IsShowing = true; }

void SkinChangeUIController::OnDidHide() {
    IsShowing = false;
    // The preview draws a picture every frame while its camera is on.
    activityObjects.SetEnabled(false);
    IAPPanelHandler::InvokePanelHide();
}

}  // namespace game
