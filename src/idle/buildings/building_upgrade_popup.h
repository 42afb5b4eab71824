#pragma once

#include <vector>

#include "engine/world/component.h"
#include "idle/economy/upgrade_types.h"

namespace engine {
class Label;
}

namespace game {

class AnimatedButton;
class Building;
class Popup;
struct IdleLevelUpgrade;

/// Sells the levels of one upgrade of a building. Wire UpdateUI and UpgradeButtonClick in the scene.
class BuildingUpgradePopup : public engine::Component {
public:
    // Authored.
    engine::Ref<Popup> popup;
    /// Found among the parents when empty.
    engine::Ref<Building> building;
    BuildingUpgradeType upgradeType = BuildingUpgradeType::ProduceDuration;
    float itemOpenDuration = 0.35f;
    engine::Ref<engine::Label> levelText;
    engine::Ref<engine::Label> descriptionText;
    engine::Ref<AnimatedButton> upgradeButton;
    /// Child 1 of a star is its highlight.
    std::vector<engine::Ref<engine::SceneObject>> stars;

    void UpdateUI();
    void UpgradeButtonClick();
    /// Pops the stars in, one after another.
    void OpenAnimations();
    static void ToggleStar(engine::SceneObject& star, bool isHighlighted);

private:
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnPopupWillShow();
    IdleLevelUpgrade* UpgradeData() const;

    engine::Vector3 _starScale = engine::kOne;
};

}  // namespace game
