/*
 * Builds the two rewards that arrive on foot, a worker for the laundry and a VIP for the
 * infirmary. Both take one path: an item joins the manager's list, AddBase gives it its conditions
 * and shared refs, AddWalker adds the zone and the person, and the popup and sign are tied to
 * those refs. The look functions feed both the walker and the appearance that other code asks for,
 * so the person who walks in and the one seen afterwards match.
 */
#include "content/shop/walking_rewards.h"

#include <string>

#include "content/art/palette.h"
#include "content/art/particles.h"
#include "content/characters/appearances.h"
#include "content/characters/body.h"
#include "content/characters/model.h"
#include "content/economy/upgrades.h"
#include "content/flags.h"
#include "content/screens/hud.h"
#include "content/shop/reward_parts.h"
#include "content/shop/reward_popup.h"
#include "content/templates/zones.h"
#include "engine/animation/animator.h"
#include "engine/navigation/nav_agent.h"
#include "engine/world/asset.h"
#include "engine/world/scene_object.h"
#include "foundation/movement/agent_movement_magnitude_setter.h"
#include "foundation/movement/navmesh_movement_controller.h"
#include "prison/gang/gang_character_data.h"
#include "shop/rewards/reward_manager.h"
#include "shop/rewards/reward_refs.h"
#include "shop/rewards/walkers/walking_reward_kinds.h"
#include "shop/rewards/world/npc_mover.h"
#include "shop/rewards/world/scale_display.h"

namespace content {
namespace {

using namespace palette;
using engine::SceneObject;

/// How far the levels sink a reward's body below its point.
constexpr float kSink = 0.12f;

// Only the fields set here differ from the first VIP patient's look; the rest follow that look if
// it changes.
Look RewardVip() {
    Look look = VipPatientLook(0);
    look.top = kGold;
    look.trousers = kGold.Shaded(0.8f);
    look.eyewear = Eyewear::Shades;
    look.hat = Hat::Crown;
    return look;
}

// An inmate's look with other clothes: what is not set here comes from InmateLook(5).
Look RewardWorker() {
    Look look = InmateLook(5);
    look.outfit = Outfit::Apron;
    look.top = kTeal;
    look.trousers = kNavy;
    look.hat = Hat::Cap;
    look.hatColor = kYellow;
    return look;
}

// Plain pointers to parts inside the item's tree. They own nothing and serve the caller for
// hanging the sign, the sparkle and the refs on the right object.
struct WalkerBody {
    game::RewardWorldRefs* refs;
    SceneObject* shown;
    SceneObject* walker;
};

/// The zone where the reward stops, and the person who walks there: the item's board goes with him.
WalkerBody AddWalker(SceneObject& item, game::MovingRewardItem& reward, const std::string& name, const char* zoneIcon,
                     const Look& look) {
    SceneObject& body = item.AddChild(name + "Body");
    auto& refs = body.AddComponent<game::RewardWorldRefs>();
    auto& display = body.AddComponent<game::ScaleDisplay>();
    refs.scaleDisplay = display;
    // Raised by as much as the levels sink the body: -0.12 + 0.12 = 0 puts the feet and the zone
    // back at the point's own height.
    SceneObject& shown = body.AddChild("Shown", {0, kSink, 0});
    display.panel = shown;
    display.showDuration = 0.4f;
    refs.waitZone = AddWaitZone(shown.AddChild(name + "Zone"), {.icon = zoneIcon, .duration = 0.6f, .size = 1.9f});

    // Beside the zone and not above it in the tree, so that the zone stays at the stop while he
    // walks.
    SceneObject& walker = shown.AddChild(name + "Walker");
    auto& agent = walker.AddComponent<engine::NavAgent>();
    agent.radius = kBodyRadius;
    agent.speed = 2.8f;
    // It walks only when told; otherwise it stands where the reward stands.
    agent.SetEnabled(false);
    // The item reaches him through a chain: npcMover holds the movement, and the movement holds
    // the agent.
    auto& movement = walker.AddComponent<game::NavmeshMovementController>();
    movement.agent = agent;
    auto& mover = walker.AddComponent<game::NpcMover>();
    mover.navmeshMovement = movement;
    mover.rotationAxis = {0, 0, 0};
    reward.npcMover = mover;

    SceneObject& model = walker.AddChild("Model");
    AddCharacterModel(model, look);
    // Ties the model's animation to the agent's movement. The model must be filled first, as its
    // Animator is looked up here.
    auto& steps = walker.AddComponent<game::AnimatorMagnitudeSetterUpdated>();
    steps.animator = model.GetComponent<engine::Animator>();
    steps.agent = agent;
    // Under `shown` and not the walker, so the confetti bursts at the stop.
    refs.openingEffects.particles.push_back(particles::Confetti(shown.AddChild("Burst", {0, 0.6f, 0})));
    return {&refs, &shown, &walker};
}

}  // namespace

// Uses the look of the walker, so the hand at work is recognisably the man who offered himself.
game::GangCharacterData& RewardWorkerMember() {
    return engine::Assets::Define<game::GangCharacterData>("reward_worker", [](game::GangCharacterData& member) {
        // No cell's number: he is nobody's choice of gang member.
        member.id = -1;
        member.buttonDescription = "Hired hand";
        member.appearanceAttributeGroup = appearances::Fixed("reward_worker", RewardWorker());
    });
}

void AddWorkerReward(SceneObject& rewards, game::RewardManager& manager, const Hud& hud) {
    SceneObject& item = rewards.AddChild("WorkerReward");
    auto& worker = item.AddComponent<game::WorkerRewardWorld>();
    manager.rewardItems.push_back(worker);
    game::RewardBaseRefs& refs =
        AddBase(item, worker, {.id = kRewardWorkerId, .conditions = {flags::Held("level_laundry")}, .works = true});

    const WalkerBody body = AddWalker(item, worker, "RewardWorker", "worker", RewardWorker());
    worker.worldRefs = *body.refs;

    // The popup belongs to the HUD's canvas, while the sign is a child of the walker and travels
    // with him.
    refs.uiRefs = AddRewardPopup(hud.popups, "RewardWorker", "worker", kTeal);
    AddRewardSign(*body.walker, refs, "worker", kTeal, 2.7f);
}

game::AppearanceAttributeGroup& RewardVipLook() { return appearances::Fixed("reward_vip", RewardVip()); }

void AddVipPatientReward(SceneObject& rewards, game::RewardManager& manager, const Hud& hud) {
    SceneObject& item = rewards.AddChild("VipPatientReward");
    auto& vip = item.AddComponent<game::InfirmaryVipCustomerRewardWorld>();
    manager.rewardItems.push_back(vip);
    game::RewardBaseRefs& refs =
        AddBase(item, vip, {.id = kVipPatientRewardId, .conditions = {flags::Held("level_infirmary")}, .works = true});

    const WalkerBody body = AddWalker(item, vip, "VipPatient", "crown", RewardVip());
    vip.worldRefs = *body.refs;
    // Hung on the walker so that the sparkle follows him.
    particles::Twinkle(body.walker->AddChild("Sparkle", {0, 1.2f, 0}), kGold).playOnEnable = true;

    refs.uiRefs = AddRewardPopup(hud.popups, "VipPatient", "crown", kPurple);
    AddRewardSign(*body.walker, refs, "crown", kGold, 2.9f);
}

}  // namespace content
