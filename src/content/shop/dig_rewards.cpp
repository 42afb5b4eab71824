#include "content/shop/dig_rewards.h"

#include <string>

#include "content/art/animals/mole_model.h"
#include "content/art/icons.h"
#include "content/art/mesh_builder.h"
#include "content/art/palette.h"
#include "content/art/particles.h"
#include "content/characters/mine_tools.h"
#include "content/economy/upgrades.h"
#include "content/flags.h"
#include "content/scenes/dig.h"
#include "content/screens/hud.h"
#include "content/shop/hud_rewards.h"
#include "content/shop/reward_parts.h"
#include "content/shop/reward_popup.h"
#include "digging/mining/mine_tool.h"
#include "digging/mining/player_tool_handler.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "prison/player/player_brain.h"
#include "shop/rewards/effects/gold_pickaxe_effect_listener.h"
#include "shop/rewards/effects/gold_pickaxe_setter.h"
#include "shop/rewards/effects/infinite_stamina_value_setter.h"
#include "shop/rewards/reward_manager.h"
#include "shop/rewards/reward_refs.h"
#include "shop/rewards/ui/effect_setter_reward_kinds.h"
#include "shop/rewards/world/miner_mole_reward_world.h"
#include "shop/rewards/world/scale_display.h"

namespace content {
namespace {

using namespace palette;
using engine::SceneObject;
using engine::Vector3;

engine::Ref<game::MineTool> ToolOf(const game::PlayerToolHandler& tools, std::string_view id) {
    for (const auto& tool : tools.mineToolsList) {
        if (tool->GetObject().Name() == id) return tool;
    }
    return {};
}

/// A glint of gold about the player while the pickaxe is lent to him.
void AddGoldGlint(DigLevel& dig) {
    SceneObject& glint = dig.player->GetObject().AddChild("GoldPickaxeGlint", {0, 1.1f, 0});
    particles::Twinkle(glint, kGold);
    glint.SetActive(false);
    SceneObject& holder = dig.player->GetObject().AddChild("GoldPickaxeGlintSwitch");
    auto& listener = holder.AddComponent<game::GoldPickaxeEffectListener>();
    listener.gameStateListener = flags::AddListener(holder, {flags::Held("gold_pickaxe_working")});
    listener.activityPack.objectToggles.push_back({{glint}, {}});
}

/// A molehill of fresh soil that the mole peeps out of. Its stand is set back from the zone towards the tunnel's far
/// wall by the point's depth.
Body AddMoleBody(SceneObject& item) {
    const Body body =
        AddBody(item, {.name = "MinerMole",
                       .zoneIcon = "mole",
                       .zoneSize = 1.5f,
                       .sink = 0,
                       .stand = "Target",
                       .sway = {.angle = 18, .lift = 0.1f, .liftDuration = 0.7f, .turnDuration = 1.4f},
                       .model =
                           [](SceneObject& sway) {
                               SceneObject& model = sway.AddChild("Mole", {0, 0.1f, 0});
                               model.GetTransform().SetLocalScale(Vector3(0.9f));
                               animals::AddMole(model);
                           },
                       .burst = [](SceneObject& burst) -> engine::ParticleSystem& { return particles::Debris(burst); },
                       .burstHeight = 0.5f,
                       .glow = kLamp,
                       .glowHeight = 0.6f});
    MeshBuilder hill;
    hill.Cone(0.5f, 0.26f, kClay, 10, 0.3f).Roughen(0.04f).Grounded();
    body.stand->AddChild("Molehill").AddComponent<engine::MeshRenderer>().mesh = hill.Build("RewardMolehill");
    return body;
}

}  // namespace

void AddDigRewardSetters(DigLevel& dig) {
    SceneObject& root = dig.scene.Add("RewardSetters");
    auto& stamina = root.AddChild("InfiniteStamina").AddComponent<game::InfiniteStaminaValueSetter>();
    stamina.idHolder = Id(kInfiniteStaminaRewardId);
    stamina.playerBrain = dig.player;

    auto& pickaxe = root.AddChild("GoldPickaxe").AddComponent<game::GoldPickaxeSetter>();
    pickaxe.idHolder = Id(kGoldPickaxeRewardId);
    pickaxe.playerBrain = dig.player;
    pickaxe.mineTool = ToolOf(*dig.player->toolHandler, mine_tools::kGoldPickaxe);
    AddGoldGlint(dig);
}

void AddDigHudRewards(SceneObject& rewards, game::RewardManager& manager, const Hud& hud) {
    // While the player digs at night; the night is the prisons' alone.
    const std::vector<game::GameStateData> digging{flags::Held("night"), flags::Held("in_mine")};
    AddHudReward<game::InfiniteStaminaRewardUI>(rewards, manager, hud,
                                                {.id = kInfiniteStaminaRewardId,
                                                 .name = "InfiniteStamina",
                                                 .icon = "energy",
                                                 .caption = "Stamina",
                                                 .title = "Endless stamina",
                                                 .description = "Dig without tiring until the next day.",
                                                 .color = kGreen,
                                                 .corner = game::RewardUIPosition::BottomRight,
                                                 .conditions = digging});
    AddHudReward<game::GoldPickaxeRewardUI>(
        rewards, manager, hud,
        {.id = kGoldPickaxeRewardId,
         .name = "GoldPickaxe",
         .icon = "pickaxe",
         .caption = "Gold pick",
         .title = "Gold pickaxe",
         .description = "Dig with the gold pickaxe until the next day. Your own one comes back after.",
         .color = kGold,
         .corner = game::RewardUIPosition::BottomRight,
         .conditions = digging});
}

void AddMinerMoleReward(SceneObject& rewards, game::RewardManager& manager, const Hud& hud) {
    SceneObject& item = rewards.AddChild("MoleOffer");
    auto& mole = item.AddComponent<game::MinerMoleRewardWorld>();
    manager.rewardItems.push_back(mole);
    // In a prison's tunnel, while the player digs and the mole is not digging with him already. Not while he is
    // busted or caught: its popup would open over the busted panel, or during the guard's catch.
    game::RewardBaseRefs& refs =
        AddBase(item, mole,
                {.id = kMinerMoleRewardId,
                 .conditions = {flags::Held("in_mine"), flags::Absent("failed_panel"), flags::Absent("caught")},
                 .anyConditions = {flags::Held("level_dig"), flags::Held("level_dig2")},
                 .workingFlag = "mole_hired",
                 .countsClaims = false});

    const Body body = AddMoleBody(item);
    mole.worldRefs = *body.refs;
    mole.target = body.stand->GetTransform();
    body.refs->scaleDisplay = *body.display;

    // The tunnel is low and the mine's camera close: a yard-sized sign would rise into the rock over the tunnel, which
    // hides its words, and reach past the screen's edge. A smaller one stands between the mole and the roof, leaning
    // towards the player, who is nearer the middle of the screen.
    engine::Transform& sign = AddRewardSign(*body.shown, refs, "mole", kLamp, 1.25f, 180, "Mole!").GetTransform();
    sign.SetLocalScale(Vector3(0.5f));
    sign.SetLocalPosition(sign.LocalPosition() + Vector3(-0.3f, 0, 0));

    // Hire it for an ad, or for a few gems. The hire holds until the prison is left, so through the next morning too.
    refs.uiRefs = AddRewardPopup(hud.popups, "MinerMole", "mole", kBrown, "Hire the mole!",
                                 "A miner mole digs beside you until you leave the prison.");
}

}  // namespace content
