/*
 * Ties a panel to the product cards and exit buttons on it, and switches the panel from button
 * clicks and scene changes.
 */
#pragma once

#include <vector>

#include "engine/world/component.h"
#include "foundation/scenes/scene_type.h"
#include "shop/products/iap_shop_product_initializer.h"

namespace engine {
class Button;
}

namespace game {

class ToggleablePanel;

/// The popup that the HUD's no-ads button opens.
class NoAdsOffer : public engine::Component {
public:
    // Authored.
    engine::Ref<ToggleablePanel> panel;
    IAPShopProductInitializer productInitializer;
    // Each of these closes the panel; empty entries are skipped.
    std::vector<engine::Ref<engine::Button>> exitButtons;

    void OnNoAdsClick();
    void OnExitClick();

private:
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnSceneWillChange(SceneType);
};

}  // namespace game
