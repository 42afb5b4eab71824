#pragma once

#include "foundation/core/singleton.h"
#include "foundation/scenes/scene_type.h"
#include "presentation/ui/toggles.h"
#include "shop/products/iap_shop_product_initializer.h"

namespace game {

class ToggleablePanel;

/// The skin shop: a panel of skin cards over a preview of the player, opened from the HUD's skin button and the skin
/// banner. It always opens on the worn skin.
///
/// Its panel must tell of an instant hide too, or IsShowing would stay true after a level change.
class SkinChangeUIController : public KelvoStudio::Singleton<SkinChangeUIController> {
public:
    /// The panel has begun to show.
    inline static engine::Event<> OnPanelShow;
    /// From the panel's will-show to its did-hide.
    inline static bool IsShowing = false;

    // Authored.
    engine::Ref<ToggleablePanel> panel;
    /// Shown with the panel: the preview's stage and camera.
    ObjectToggle activityObjects;
    /// The panel's cards.
    IAPShopProductInitializer initializer;

    void ShowPanel();

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    void OnSceneWillChange(SceneType sceneType);
    void OnWillShow();
    void OnDidHide();
};

}  // namespace game
