/*
 * Assembles the player of a dig level and hangs the level's own abilities on him as components and
 * child objects. AddDigPlayer runs the helpers in a fixed order: the brain is stored in dig.player
 * first, the ladder checker comes next, and the mine controller then links itself to both. The
 * later helpers read the brain back from dig.player. Along the way they fill in dig.references
 * with the points and spots that guards and fights use. Digging and ladder climbing share the same
 * kind of gate, a listener on the flags that say the player has been found out.
 */
#include "content/scenes/dig/dig_player.h"

#include "content/art/character/character_rig.h"
#include "content/art/particles.h"
#include "content/art/ui_kit.h"
#include "content/characters/player.h"
#include "content/characters/skins.h"
#include "content/flags.h"
#include "content/layers.h"
#include "content/scenes/dig.h"
#include "content/screens/bars.h"
#include "content/templates/carrying.h"
#include "digging/ladders/ladder_checker.h"
#include "digging/mining/mine_controller.h"
#include "digging/mining/mining_follower.h"
#include "digging/mining/player_mine_area_position_handler.h"
#include "digging/mining/player_tool_handler.h"
#include "engine/physics/collider.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "foundation/bars/stamina_bar.h"
#include "idle/characters/character_animator.h"
#include "presentation/animation/animation_event_controller.h"
#include "presentation/effects/character_effect_handler.h"
#include "prison/npc/prison_interactable_object.h"
#include "prison/player/crawling_handler.h"
#include "shop/skins/skin_controller.h"

namespace content {
namespace {

using engine::SceneObject;
using flags::Absent;
using game::PlayerBrain;

/// An upright trigger between two heights.
void AddFeeler(SceneObject& object, std::string_view layer, float radius, float bottom, float top) {
    object.SetLayer(layer);
    auto& capsule = object.AddComponent<engine::CapsuleCollider>();
    capsule.SetTrigger(true);
    capsule.SetRadius(radius);
    // The heights count from the object's own origin, and the capsule is centred between them:
    // -0.4 to 1.2 gives a height of 1.6 centred at 0.4.
    capsule.SetHeight(top - bottom);
    capsule.SetCenter({0, (bottom + top) / 2, 0});
}

/// The rules do not stop a player who has been found out; this does.
game::GameStateListener& AddNotBustedListener(SceneObject& object) {
    return flags::AddListener(object, {Absent("caught"), Absent("failed_panel"), Absent("night_over")});
}

// Leaves its result in brain.ladderChecker, which AddMineController reads, so it has to run first.
void AddLadderChecker(PlayerBrain& brain) {
    SceneObject& object = brain.GetObject().AddChild("LadderChecker");
    AddFeeler(object, layers::kLadderChecker, 0.5f, -0.4f, 1.2f);
    // Kinematic, so the body goes where its parent takes it instead of falling or being pushed.
    object.AddComponent<engine::Rigidbody>().isKinematic = true;
    auto& rider = object.AddComponent<engine::SplineFollower>();
    rider.facing = engine::SplineFacing::None;

    auto& checker = object.AddComponent<game::LadderChecker>();
    checker.character = brain;
    checker.splineController = rider;
    // One listener serves both jumping and automatic climbing, so the two are always barred
    // together.
    checker.jumpListener = checker.autoClimbListener = AddNotBustedListener(object);
    brain.ladderChecker = checker;
}

void AddMineController(PlayerBrain& brain) {
    // The feeler's heights count from this child, 0.9 above the player's origin, so -1 to 1.06
    // reaches from 0.1 below that origin to 1.96 above it. Moving the child shifts both ends.
    SceneObject& object = brain.GetObject().AddChild("MineController", {0, 0.9f, 0});
    // It feels the block underfoot, and one that has stopped a climb, but not the tunnel's roof.
    AddFeeler(object, layers::kSensor, 0.6f, -1, 1.06f);
    object.AddComponent<engine::Rigidbody>().isKinematic = true;

    auto& controller = object.AddComponent<game::MineController>();
    controller.playerToolHandler = brain.toolHandler;
    controller.character = brain;
    controller.canMineListener = AddNotBustedListener(object);
    controller.ladderChecker = brain.ladderChecker;
    controller.layerMask = engine::LayerMask::Of({layers::kBlock});
    controller.sweatThreshold = 0.35f;

    // The animator and its event controller must already be on the brain, as both are dereferenced
    // here. The head point, the skin renderer and the skin handler are all found through this one
    // object.
    game::AnimationEventController& events = *brain.characterAnimator->animationEventController;
    controller.sweatingParticle = particles::Sweat(events.headPoint->GetObject().AddChild("Sweat", {0, 0.15f, -0.2f}));
    // Inactive objects are searched too, so the skin is found even if its object is switched off
    // while the level is built.
    controller.playerSkin = events.GetComponentInChildren<engine::SkinnedMeshRenderer>(engine::Inactive::Include);
    // No lamp reaches most of the tunnel, and he must stand out from the soil.
    controller.playerSkin->OwnMaterial()->glow = 0.22f;
    // Whichever skin he wears glows and sweats alike.
    skins::ShareMaterial(*events.GetComponent<game::SkinActivityHandler>(), controller.playerSkin->SharedMaterial());
    // The brain, the ladder checker and the animation events all have to hold this same
    // controller. The ladder checker got the brain earlier but could not get the controller, which
    // did not exist yet.
    brain.mineController = brain.ladderChecker->mineController = events.mineController = controller;

    auto& depth = brain.GetObject().AddComponent<game::PlayerMineAreaPositionHandler>();
    depth.brain = brain;
    depth.activityListener = flags::AddListener(brain.GetObject(), {flags::Held("in_mine")});
    depth.targetZ = plan::kDigZ;
}

/// It stays on the tunnel's floor, for the guard who comes to fetch a player far from the shaft.
void AddMiningFollower(DigLevel& dig) {
    SceneObject& object = dig.scene.Add("MiningFollower");
    auto& follower = object.AddComponent<game::MiningFollower>();
    follower.target = dig.player->GetTransform();
    // The lower and upper limits are equal, which leaves a single height however far up or down
    // the player is.
    follower.limitY = {plan::kTunnelFloorY, plan::kTunnelFloorY};
    dig.player->miningFollower = follower;

    // The warp point and the guard's spot are children of the follower, so they travel along the
    // tunnel with it. The spot is 1.6 to the side and turned by -90 degrees, which points it back
    // along x towards the follower.
    dig.references.guardWarpPoint = object.AddChild("GuardWarpPoint", {6, 0, 0}).GetTransform();
    auto& spot = object.AddChild("GuardSpot", {1.6f, 0, 0}, {0, -90, 0}).AddComponent<game::PrisonInteractableObject>();
    spot.type = game::BehaviourAnimationType::CheckInsideOfMine;
    spot.isEnvironment = true;
    // Setup is called once the type and the environment mark are in place; keep it after them.
    spot.Setup();
    dig.references.miningFollowerInteractableObject = spot;
}

void AddFighting(DigLevel& dig) {
    PlayerBrain& brain = *dig.player;
    game::AnimationEventController& events = *brain.characterAnimator->animationEventController;
    brain.SetTakeHitPoint(events.hitPoint);
    brain.SetHitInterval(0.3f);
    brain.SetMaxStamina(100);
    // Maximum and current stamina match, so he starts full. With 14 spent at a time and no
    // recovery, seven spends use 98 of the 100, and the 2 left do not cover an eighth.
    brain.SetCurrentStamina(100);
    brain.SetStaminaSpendAmount(14);
    brain.SetStaminaRecoverMultiplier(30);
    // A child of the player, 1.1 ahead of him and turned right round, so whoever stands on it
    // faces him wherever he goes.
    dig.references.playerFightPoint =
        brain.GetObject().AddChild("FightPoint", {0, 0, 1.1f}, {0, 180, 0}).GetTransform();

    auto& hits = brain.GetObject().AddComponent<game::FightAnimationEventListener>();
    hits.characterEffectHandler = brain.characterEffectHandler;
    hits.animationEventController = events;

    // Both bars hang on one billboard 2.1 above his origin, the effort bar 18 below the canvas
    // centre.
    const auto canvas = kit::WorldCanvas(AddBillboard(brain.GetObject(), "FightBars", {0, 2.1f, 0}), "Canvas", {0, 0});
    brain.healthBar = bars::Health(canvas, palette::kGreen);

    const auto effort =
        kit::Bar(canvas, "Effort", palette::kOrange, {80, 14}).At(kit::align::kCenter, {0, -18}).Hidden();
    brain.staminaBar = effort.Add<game::PlayerStaminaBar>();
    brain.staminaBar->fillImage = effort.fill;
    // The bar gets the fill and the whole widget separately: the widget starts hidden, while the
    // fill alone carries the level.
    brain.staminaBar->activityObject = effort;
}

void AddCrawling(DigLevel& dig) {
    SceneObject& exit = dig.scene.Add("PipeExit", plan::Pipe().end);
    exit.GetTransform().SetEulerAngles({0, -90, 0});

    auto& crawling = dig.player->GetObject().AddComponent<game::CrawlingHandler>();
    crawling.brain = dig.player;
    // Only this one interactable id is listed, so another crawl area would need its id added here.
    crawling.interactableIdList = {kCrawlAreaId};
    crawling.crawlingInvoker = flags::AddInvoker(exit, "crawling");
    // Position and rotation come from the same transform, so moving or turning the exit changes
    // both together.
    crawling.snapPoint = crawling.rotatePoint = exit.GetTransform();
}

}  // namespace

void AddDigPlayer(DigLevel& dig) {
    const plan::Place spawn = plan::CellAt(0).spawn;
    PlayerBrain& brain = AddPlayer(dig, spawn.position, spawn.yaw);
    // AddMiningFollower, AddFighting and AddCrawling take the player from dig.player, so it must
    // be set before they are called.
    dig.player = brain;
    brain.subscribeToDigEvents = true;
    // A separate child, because the layer belongs to the whole object: the touch trigger gets its
    // own without changing the player's.
    AddFeeler(brain.GetObject().AddChild("Touch"), layers::kPlayerTouch, 0.45f, 0, kCharacterHeight);

    AddLadderChecker(brain);
    AddMineController(brain);
    AddMiningFollower(dig);
    AddFighting(dig);
    AddCrawling(dig);
}

}  // namespace content
