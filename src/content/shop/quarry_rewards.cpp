/*
 * Builds two rewards for the mine level, a gold pick and a chunk of ore, that stand in the world
 * and open a popup. Both take the same path: a child under `rewards` gets the reward's component,
 * which joins the manager's list, then its base, a body around a mesh, a popup among the HUD's
 * popups and a sign. The pick's model is also raised and given a spin.
 */
#include "content/shop/quarry_rewards.h"

#include <string>

#include "content/art/mesh_builder.h"
#include "content/art/palette.h"
#include "content/art/props/tool_props.h"
#include "content/flags.h"
#include "content/screens/hud.h"
#include "content/shop/reward_parts.h"
#include "content/shop/reward_popup.h"
#include "engine/world/scene_object.h"
#include "shop/rewards/quest_mine/mine_reward_kinds.h"
#include "shop/rewards/reward_manager.h"
#include "shop/rewards/reward_refs.h"
#include "shop/rewards/world/reward_rotation_setter.h"
#include "shop/rewards/world/scale_display.h"

namespace content {
namespace {

using namespace palette;
using engine::SceneObject;
using engine::Vector3;

/// A heap of rubble with big gold nuggets and a green shoot of crystal: ore that grows back.
engine::MeshPtr OreChunk() {
    MeshBuilder m;
    // The squash makes the 0.42 ball about 1.0 wide, 0.59 high and 0.84 deep before it is
    // roughened. The nuggets and crystals below are placed by hand for that size, so a change here
    // can bury them or leave them floating.
    m.Sphere(0.42f, kStone, 7).Scale(1.2f, 0.7f, 1).Roughen(0.08f, 3).Faceted().Grounded();
    m.Sphere(0.26f, kStone.Shaded(0.85f), 6).Roughen(0.06f, 5).Faceted().At(0.3f, 0.2f, 0.18f);
    for (const Vector3& place :
         {Vector3{-0.18f, 0.46f, 0.12f}, Vector3{0.12f, 0.5f, -0.1f}, Vector3{0.32f, 0.36f, 0.28f}}) {
        m.Sphere(0.13f, kGold, 6).Roughen(0.03f, 7).Faceted().At(place);
    }
    // Crystal points standing out of the top.
    m.Cone(0.09f, 0.5f, kTeal, 5).Turn(0, 0, 14).At(-0.05f, 0.52f, -0.05f);
    m.Cone(0.07f, 0.38f, kTeal.Shaded(1.15f), 5).Turn(18, 0, -20).At(0.16f, 0.48f, 0.02f);
    return m.Build("OreChunk");
}

}  // namespace

engine::MeshPtr RewardPickMesh() {
    // Borrows the crystal pickaxe's shape in gold and brown. The reward enlarges it through
    // AddBody's scale, so the mesh itself stays fit for the hand.
    return tool_props::Mesh("RewardPick", {tool_props::Shape::CrystalPickaxe, kGold, kBrown});
}

void AddMineToolReward(SceneObject& rewards, game::RewardManager& manager, const Hud& hud) {
    SceneObject& item = rewards.AddChild("MineToolReward");
    auto& tool = item.AddComponent<game::MineToolRewardWorld>();
    // AddBase is not given the manager, so the reward has to join its list here.
    manager.rewardItems.push_back(tool);
    game::RewardBaseRefs& refs =
        AddBase(item, tool, {.id = kMineToolRewardId, .conditions = {flags::Held("level_mine")}, .works = true});

    // Leaning over its point, head up, twice the size of a pick in the hand.
    const Body body = AddBody(item, "MineTool", "pickaxe", RewardPickMesh(), 3.4f, kGold);
    body.model->GetTransform().SetLocalPosition({0, 0.3f, 0});
    // It spins once round as it pops up.
    auto& spin = body.model->AddComponent<game::RewardRotationSetter>();
    // The lean of 24 degrees stands both here and in `to`, and 360 degrees about y is a full turn,
    // so the spin ends in the pose it starts from. Change the lean in both, or the pick ends at
    // another angle.
    spin.quaternion = engine::Euler(0, 0, 24);
    spin.to = {0, 360, 24};
    spin.duration = 0.8f;
    // AddBody gets the object but not the reward, so the reward is handed its world refs here, and
    // those refs their scale display.
    tool.worldRefs = *body.refs;
    body.refs->scaleDisplay = *body.display;

    refs.uiRefs = AddRewardPopup(hud.popups, "MineTool", "pickaxe", kOrange);
    AddRewardSign(*body.shown, refs, "pickaxe", kGold, 3.2f);
}

void AddMineRockReward(SceneObject& rewards, game::RewardManager& manager, const Hud& hud) {
    SceneObject& item = rewards.AddChild("MineRockReward");
    auto& rock = item.AddComponent<game::MineResourceContainerReward>();
    manager.rewardItems.push_back(rock);
    game::RewardBaseRefs& refs =
        AddBase(item, rock, {.id = kMineRockRewardId, .conditions = {flags::Held("level_mine")}, .works = true});

    const Body body = AddBody(item, "MineRock", "rock", OreChunk(), 1.5f, kTeal);
    rock.worldRefs = *body.refs;
    body.refs->scaleDisplay = *body.display;

    refs.uiRefs = AddRewardPopup(hud.popups, "MineRock", "rock", kTeal);
    // The sign goes on `shown`, the object that the display scales, so it changes size together
    // with the chunk.
    AddRewardSign(*body.shown, refs, "ore", kTeal, 2.6f);
}

}  // namespace content
