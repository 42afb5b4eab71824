#pragma once

#include <string>
#include <vector>

#include "shop/rewards/base_reward_item.h"
#include "shop/rewards/effects/effect_setter_reward.h"
#include "shop/rewards/reward_refs.h"

namespace engine {
class Button;
class SceneObject;
}  // namespace engine

namespace game {

/// The HUD corner a reward button sits in.
enum class RewardUIPosition { TopRight = 0, TopLeft = 1, BottomRight = 2, BottomLeft = 3 };

/// The HUD button of a reward, which shows while the reward is on offer.
class RewardUIRefs : public RewardRefs {
public:
    // Authored.
    engine::Ref<ToggleablePanel> panel;
    /// Opens the reward's popup.
    engine::Ref<engine::Button> button;
    engine::Ref<engine::SceneObject> buttonParent;
    RewardUIPosition positionType = RewardUIPosition::TopRight;

    void Init(const RemoteRewardData&, const RemoteStateData&) override {}
};

/// A timed reward that is offered by a button in a corner of the HUD rather than by a thing in the level.
class RewardItemUI : public BaseRewardItem {
public:
    // Authored.
    engine::Ref<RewardUIRefs> uiRefs;

    bool IsShowing() const override;

protected:
    void OnInitSuccess() override;
    void SetShow(bool state, bool animated) override;
    void HideEverything() override;
    void Subscribe() override;
    void UnSubscribe() override;
    void OnAdCompleteSuccess() override;
    // A button in a corner has no place to move to.
    void SetHideIntervalTimer(bool) override {}
    void OnClick();

private:
    bool _buttonSubscribed = false;
};

/// A HUD reward whose reward is carried out by the effect setters of its id. Its state flag stays up while the effect
/// works.
class EffectSetterRewardItemUI : public EffectSetterReward<RewardItemUI> {};

/// One corner of the HUD: it takes in the reward buttons that belong there when the rewards start.
class RewardUIHandler : public engine::Component {
public:
    inline static engine::Event<RewardItemUI&> OnItemCalled;

    // Authored.
    RewardUIPosition positionType = RewardUIPosition::TopRight;
    engine::Ref<engine::SceneObject> panelParent;
    engine::Ref<engine::SceneObject> buttonParent;

    const std::vector<engine::Ref<ToggleablePanel>>& Panels() const { return panels; }
    void TryAddItem(RewardItemUI& item);

private:
    void OnEnable() override { OnItemCalled.Add(this, &RewardUIHandler::TryAddItem); }
    void OnDisable() override { OnItemCalled.Remove(this, &RewardUIHandler::TryAddItem); }

    std::vector<engine::Ref<ToggleablePanel>> panels;
};

}  // namespace game
