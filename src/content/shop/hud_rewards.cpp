#include "content/shop/hud_rewards.h"

#include "content/shop/reward_parts.h"

#include "content/screens/bars.h"
#include "content/screens/hud.h"
#include "content/screens/panels.h"
#include "content/shop/reward_popup.h"
#include "content/templates/effects.h"
#include "foundation/bars/fill_bar_controller.h"
#include "shop/rewards/reward_manager.h"
#include "shop/rewards/reward_refs.h"

namespace content {
namespace {

using engine::SceneObject;
namespace align = kit::align;

/// The button in its corner: the reward's icon on a round face, with a ring of the time left around it and a caption
/// under it, which springs up each time it is offered. It is the size of a feature button, to sit in their column.
game::RewardUIRefs& AddButton(SceneObject& object, const Hud& hud, const HudReward& reward,
                              game::FillBarController*& timeLeft) {
    auto& refs = object.AddComponent<game::RewardUIRefs>();
    refs.positionType = reward.corner;

    // The panel switches the cell, wherever its corner puts it, so that a column closes up while it is not offered.
    const auto cell = kit::Group(hud.screen, reward.name + "Button").At(align::kCenter).Size(80, 76);
    auto& panel = kit::Group(hud.screen, reward.name + "ButtonPanel").Add<game::FadePanel>();
    panel.panel = cell.Object();
    panel.canvasGroup = cell.Add<engine::CanvasGroup>();
    panel.SetDurations(0.2f);
    refs.panel = panel;
    refs.buttonParent = cell.Object();

    const auto face = kit::Group(cell, "Face").Size(68).At(align::kTop).Pivot(align::kCenter);
    const auto ring = kit::Picture(face, "TimeLeft", shapes::Ring(), palette::kYellow).Stretch(-5);
    timeLeft = &*bars::Filling(ring, *ring, engine::Fill::Radial);
    const auto button = kit::RoundButton(face, reward.name + "Open", reward.icon, reward.color, 58);
    refs.button = *button;
    kit::Text(cell, "Label", reward.caption, 16).Width(84).At(align::kBottom, {0, -2});
    // It costs an ad.
    kit::Icon(face, "ad", 28).At(align::kTopRight, {8, 4});
    effects::OnEnable(face, {effects::Pop(face, 0.35f)});
    return refs;
}

}  // namespace

game::RewardBaseRefs& AddEffectRewardBase(SceneObject& object, game::BaseRewardItem& item, game::RewardManager& manager,
                                          const std::string& id, std::vector<game::GameStateData> conditions,
                                          std::vector<game::GameStateData> anyConditions) {
    manager.rewardItems.push_back(item);
    return AddBase(
        object, item,
        {.id = id, .conditions = std::move(conditions), .anyConditions = std::move(anyConditions), .works = true});
}

game::RewardBaseRefs& BuildHudReward(SceneObject& object, game::RewardItemUI& item, game::RewardManager& manager,
                                     const Hud& hud, const HudReward& reward) {
    game::RewardBaseRefs& refs =
        AddEffectRewardBase(object, item, manager, reward.id, reward.conditions, reward.anyConditions);
    game::FillBarController* timeLeft = nullptr;
    item.uiRefs = AddButton(object, hud, reward, timeLeft);
    refs.fillBarController = *timeLeft;
    // Take it for an ad, or pay for it.
    refs.uiRefs = AddRewardPopup(hud.popups, reward.name, reward.icon, reward.color, reward.title, reward.description);
    return refs;
}

}  // namespace content
