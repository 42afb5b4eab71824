#pragma once

#include <memory>
#include <string>

#include "engine/world/component.h"

namespace engine {
class Image;
class Label;
class Tween;
struct Sprite;
}  // namespace engine

namespace game {

/// What a drop zone or wait zone shows.
struct ZoneUI {
    enum class AnimationType { None, UpMoveY };

    engine::Ref<engine::SceneObject> currencyContainer;
    engine::Ref<engine::SceneObject> rewardContainer;
    engine::Ref<engine::Image> fillBarImage;
    engine::Ref<engine::Image> iconImage;
    engine::Ref<engine::Image> lockImage;  ///< Optional.
    engine::Ref<engine::Image> availableImage;
    engine::Ref<engine::Label> costText;
    engine::Ref<engine::Label> rewardText;
    engine::Ref<engine::Label> upgradeText;  ///< Optional.
    AnimationType animationType = AnimationType::None;

    /// A negative duration sets the fill at once, and gives no tween.
    engine::Tween ChangeProgressBar(float progress, float duration) const;
    void SetFill(float value) const;
    /// Keeps the icon when given none.
    void SetIcon(std::shared_ptr<engine::Sprite> sprite) const;
    void SetLockImageActive(bool isActive) const;
    void SetCostText(std::string text) const;
    void SetRewardText(std::string text) const;
    void SetUpgradeText(std::string text) const;
};

/// A progress bar that rises out of the floor.
class ProgressUI : public engine::Component {
public:
    // Authored.
    engine::Ref<engine::SceneObject> content;
    engine::Ref<engine::Image> fillBarImage;

    /// A duration of 0 sets the fill at once, and gives no tween.
    engine::Tween ChangeProgressBar(float progress, float duration);
    void ShowHideUI(bool isActive);
};

/// Raises a bar to local height 1 or sinks it to -1, in place of any such move under way.
engine::Tween SlideBar(engine::Transform& bar, bool isShowing);

}  // namespace game
