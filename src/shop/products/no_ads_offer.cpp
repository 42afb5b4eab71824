/*
 * Opens the panel on the no-ads click and closes it on an exit button or a scene change. The exit
 * buttons stay bound from OnStart to OnDestroy, while the outside events are heard only when the
 * component is enabled.
 */
#include "shop/products/no_ads_offer.h"

#include "engine/ui/button.h"
#include "foundation/scenes/scene_loader.h"
#include "presentation/audio/sound_manager.h"
#include "presentation/ui/toggleable_panel.h"
#include "shop/buttons/shop_buttons.h"

namespace game {

void NoAdsOffer::OnStart() {
    for (const auto& button : exitButtons) {
        if (button) button->onClick.Add(this, &NoAdsOffer::OnExitClick);
    }
    // The offer's cards are set up at the start, before any click, and those that are not offered
    // remove themselves.
    productInitializer.Init();
}

void NoAdsOffer::OnDestroy() {
    for (const auto& button : exitButtons) {
        if (button) button->onClick.Remove(this, &NoAdsOffer::OnExitClick);
    }
}

void NoAdsOffer::OnEnable() {
    NoAdsShopButton::NoAdsClick.Add(this, &NoAdsOffer::OnNoAdsClick);
    SceneLoader::OnSceneWillChange.Add(this, &NoAdsOffer::OnSceneWillChange);
}

void NoAdsOffer::OnDisable() {
    NoAdsShopButton::NoAdsClick.Remove(this, &NoAdsOffer::OnNoAdsClick);
    SceneLoader::OnSceneWillChange.Remove(this, &NoAdsOffer::OnSceneWillChange);
}

void NoAdsOffer::OnNoAdsClick() { panel->SetActivity(true, false); }

// Closes without the button sound, which is kept for a tap on an exit button.
void NoAdsOffer::OnSceneWillChange(SceneType) { panel->SetActivity(false, false); }

void NoAdsOffer::OnExitClick() {
    panel->SetActivity(false, false);
    SoundManager::Instance()->PlaySound("button");
}

}  // namespace game
