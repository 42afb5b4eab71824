// The quarry's timed rewards: the points they stand on, and what the big pick and the grown-back rock do here.

#include <array>

#include "content/art/palette.h"
#include "content/art/particles.h"
#include "content/economy/upgrades.h"
#include "content/scenes/quest_mine/quest_mine.h"
#include "content/scenes/quest_mine/quest_mine_plan.h"
#include "content/shop/quarry_rewards.h"
#include "content/shop/rewards.h"
#include "content/templates/effects.h"
#include "digging/mining/player_tool_handler.h"
#include "engine/engine.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "prison/player/player_brain.h"
#include "quests/quest_mine/resource_container.h"
#include "quests/quest_mine/resource_hit_controller.h"
#include "shop/rewards/quest_mine/mine_container_effect_setter.h"
#include "shop/rewards/quest_mine/quest_mine_tool_effect_handler.h"
#include "shop/rewards/reward_point.h"

namespace content {
namespace {

using namespace quest_mine_plan;
using engine::SceneObject;

/// Kept for the grown-back rock, beside the first rock, which it grows back.
constexpr Vector3 kRockRewardPoint{-3.0f, 0, -4.6f};

/// The gold pick takes the iron one's place in the player's hand.
void AddMineTool(QuestMineLevel& mine, SceneObject& root) {
    auto& setter = root.AddChild("MineToolSetter").AddComponent<game::QuestMineToolEffectHandler>();
    setter.idHolder = Id(kMineToolRewardId);
    setter.resourceHitController = mine.reach;
    const engine::Ref<engine::Transform> pick = mine.references.playerBrain->toolHandler->rightHand->Find("QuarryPick");
    SceneObject& gold = pick->GetObject().AddChild("Gold");
    gold.GetTransform().SetLocalScale(engine::Vector3(1.3f));
    gold.AddComponent<engine::MeshRenderer>().mesh = RewardPickMesh();
    particles::Twinkle(gold.AddChild("Glint", {0, 0.5f, 0}), palette::kGold).playOnEnable = true;
    gold.SetActive(false);
    auto& swap = pick->GetObject().AddComponent<game::ActivityEffect>();
    swap.objectToggle = {{gold}, {pick->Find("Iron")->GetObject()}};
    setter.rewardItems = swap;
}

/// The rock grown back for the reward shines until it is broken again.
void AddRockRegrowth(QuestMineLevel& mine, SceneObject& root) {
    game::ResourceContainer& rock = *mine.rocks.front();
    auto& setter = root.AddChild("MineRockSetter").AddComponent<game::MineContainerEffectSetter>();
    setter.idHolder = Id(kMineRockRewardId);
    setter.resourceContainer = rock;
    SceneObject& glow = rock.GetObject().AddChild("RewardGlow", {0, 0.9f, 0});
    auto& sparkle = particles::Twinkle(glow, palette::kTeal);
    sparkle.playOnEnable = true;
    SceneObject& aura = glow.AddChild("Aura", {0, 0.4f, 0});
    particles::Twinkle(aura, palette::kGold).playOnEnable = true;
    glow.SetActive(false);
    setter.effects.effects = {effects::Activate(root, {glow}), effects::Sound(root, "rock_grow")};
}

}  // namespace

void AddQuestMineRewards(QuestMineLevel& mine) {
    SceneObject& root = mine.scene.Add("Rewards");
    game::RewardPointController& points = AddRewardPoints(root, {kRewardPoints.begin(), kRewardPoints.end()});
    auto& kept = root.AddChild("RockRewardPoint", kRockRewardPoint).AddComponent<game::RewardPoint>();
    kept.index = static_cast<int>(points.rewardSlots.size());
    kept.forcedToFindIds = {Id(kMineRockRewardId)};
    points.rewardSlots.push_back(kept);
    AddMineTool(mine, root);
    AddRockRegrowth(mine, root);
}

}  // namespace content
