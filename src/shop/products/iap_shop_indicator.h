#pragma once

#include "foundation/core/singleton.h"
#include "foundation/scenes/scene_type.h"

namespace game {

class DotLoadingAnimator;
class ToggleablePanel;

/// Covers the screen with loading dots while the store deals with a purchase.
class IAPShopIndicator : public KelvoStudio::Singleton<IAPShopIndicator> {
public:
    // Authored.
    engine::Ref<DotLoadingAnimator> dotLoadingAnimator;
    engine::Ref<ToggleablePanel> panel;

    void Show();
    void Hide();

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnSceneWillChange(SceneType) { Hide(); }
};

}  // namespace game
