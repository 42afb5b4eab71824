#pragma once

#include "engine/world/component.h"
#include "foundation/scenes/scene_type.h"

namespace engine {
class Button;
}

namespace game {

class IAPProductItem;

/// What a day card's button does.
class ButtonRewardAction : public engine::Component {
public:
    /// After the action, with whether it claims the training.
    engine::Event<bool> onClicked;

    // Authored.
    engine::Ref<engine::Button> button;

    /// Whether pressing it completes the training at once.
    virtual bool IsRewardAutoClaimed() const = 0;
    virtual void EarnReward() = 0;

private:
    void OnStart() override;
    void OnButtonClick();
};

/// Takes the player to another scene: the training yard, by default.
class SceneChangeAction : public ButtonRewardAction {
public:
    // Authored.
    SceneType targetSceneType = SceneType::Quest;

    bool IsRewardAutoClaimed() const override { return false; }
    /// Does nothing in the scene it leads to.
    void EarnReward() override;
};

/// Gives the player a skin and puts it on him; the training is then complete.
class SkinClaimAction : public ButtonRewardAction {
public:
    // Authored.
    /// The skin's product; its `customId` is the skin.
    engine::Ref<IAPProductItem> skinItem;

    bool IsRewardAutoClaimed() const override { return true; }
    /// Once: a skin that is claimed already is left as it is, and so is the worn one.
    void EarnReward() override;
};

}  // namespace game
