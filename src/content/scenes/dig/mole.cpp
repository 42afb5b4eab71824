/*
 * Builds the mole that digs along with the player, and the slot where its offer stands.
 * AddMinerMole puts the root at the foot of the first cell's shaft and hands it the player's mine
 * controller and ladder checker, so the player must be complete before it runs. The flags, timers
 * and movement sit on the root, while the looks hang on a body below it that starts switched off.
 * Movement and offer share the limits from Walls, and one reward id ties the slot to the setter
 * that brings the mole to it.
 */
#include "content/scenes/dig/mole.h"

#include "content/art/animals/mole_model.h"
#include "content/art/mesh_builder.h"
#include "content/art/particle_textures.h"
#include "content/art/particles.h"
#include "content/economy/upgrades.h"
#include "content/flags.h"
#include "content/scenes/dig.h"
#include "content/shop/dig_rewards.h"
#include "content/templates/effects.h"
#include "digging/ladders/ladder_checker.h"
#include "digging/mining/mine_controller.h"
#include "digging/pets/mine_area_reward_point_adjuster.h"
#include "digging/pets/miner_mole.h"
#include "digging/pets/mole_animator.h"
#include "digging/pets/mole_light_adjuster.h"
#include "engine/render/mesh_renderer.h"
#include "foundation/timers/timer_element.h"
#include "foundation/utilities/slot_controller.h"
#include "prison/player/player_brain.h"
#include "shop/rewards/effects/miner_mole_effect_setter.h"
#include "shop/rewards/reward_point.h"

namespace content {
namespace {

using engine::BodyConstraints;
using engine::SceneObject;

/// It keeps to the camera's side of the tunnel, where the player never hides it.
constexpr float kLaneZ = plan::kDigZ + 0.42f;
// Both the length of the drawn cone and the reach of the lamp's ray, so the light ends where the
// ray does.
constexpr float kBeamLength = 1.8f;

// The movement and the reward point both ask for this asset under the one name, so the mole and
// its offer keep to the same limits.
game::MoleTransformData& Walls() {
    return engine::Assets::Define<game::MoleTransformData>("MoleWalls", [](game::MoleTransformData& data) {
        game::MoleTargetTransformData wall;
        wall.playerOffsetZ = -0.9f;
        wall.botCornerRotation = {270, 0, 90};
        wall.limitZ = {true, kLaneZ};
        // The two corners differ only in x, so the range is a line along the tunnel from the
        // pipe's mouth to the first shaft. The side step comes from targetZ below, which repeats
        // the 0.42 in kLaneZ: change them together, or the offer leaves the mole's lane.
        wall.rewardPointData.min = {plan::Pipe().mouth.x, plan::kTunnelFloorY, plan::kDigZ};
        wall.rewardPointData.max = {plan::ShaftX(0), plan::kTunnelFloorY, plan::kDigZ};
        // Behind the player, who digs away from the shaft, and near enough for the close camera to show it whole.
        wall.rewardPointData.offset = {1.2f, 0, 0};
        // On the camera's side of the tunnel, where the mole walks.
        wall.rewardPointData.targetZ = 0.42f;

        // The tunnel has no corners, so one wall serves whatever is frozen.
        data.targetY = plan::kTunnelFloorY;
        // Each pass fills two keys, one with FreezeRotation added, so the same wall stands under
        // four: None, FreezeRotation, FreezePositionZ, and the last two joined. Constraints that
        // freeze another axis have no entry here.
        for (const BodyConstraints position : {BodyConstraints::None, BodyConstraints::FreezePositionZ}) {
            data.moleTargetTransform[position] = data.moleTargetTransform[position | BodyConstraints::FreezeRotation] =
                wall;
        }
    });
}

// The timer starts disabled, so it waits for the code that uses it. Three of them end up on the
// mole's root, so they are told apart by the references that the mole keeps and not by a search
// for the component.
game::TimerElement& AddTimer(SceneObject& object) {
    auto& timer = object.AddComponent<game::TimerElement>();
    timer.SetEnabled(false);
    return timer;
}

// The cone is turned to lie along z and moved by half its length: 0.9 of 1.8, so it runs from 0 at
// the lamp to 1.8. With its near end at the origin, a change of its z scale shortens the beam
// towards the lamp and does not pull it off.
game::LightParticleHandler& AddBeam(SceneObject& object) {
    MeshBuilder m;
    m.Cone(0.42f, kBeamLength, palette::kLamp.WithAlpha(0.3f), 12, 0.05f)
        .Gradient(palette::kLamp.WithAlpha(0))
        .Turn(-90)
        .At(0, 0, kBeamLength / 2);
    auto& beam = object.AddComponent<engine::MeshRenderer>();
    beam.mesh = m.Build("LampBeam");
    beam.SetMaterial(engine::MakeUnlitMaterial());

    auto& handler = object.AddComponent<game::LightParticleHandler>();
    handler.colorType = game::ParticleColorType::ScaleZ;
    return handler;
}

// Five particles a second that live 0.6 seconds give about three at a time, which overlap into a
// steady glow. They have no speed and follow the emitter, so the glow stays on the lamp as the
// mole walks.
game::LightParticleHandler& AddGlare(SceneObject& object) {
    auto& glare = object.AddComponent<engine::ParticleSystem>();
    glare.Configure({.loop = true,
                     .rateOverTime = 5,
                     .followEmitter = true,
                     .lifetime = {0.6f, 0.6f},
                     .speed = {},
                     .size = {0.35f, 0.45f},
                     .alphaEnvelope = {0.4f, 0.4f}});
    // The glare lies under the body, which is switched off at first, so it has to start when it is
    // enabled.
    glare.playOnEnable = true;
    glare.SetMaterial(engine::MakeUnlitMaterial(palette::kWhite, ParticleTexture(ParticleShape::Glow)));

    auto& handler = object.AddComponent<game::LightParticleHandler>();
    handler.particle = glare;
    handler.multiplier = 0.7f;
    return handler;
}

void AddLight(SceneObject& lamp) {
    auto& light = lamp.AddComponent<game::MoleLightAdjuster>();
    light.raycastPoint = lamp.GetTransform();
    light.maxRayDistance = kBeamLength;
    light.color = palette::kLamp;
    // Runs from 0.1 to 1, so 0.5 gives 0.55. The low end is above zero, which leaves a little
    // light even there.
    light.curve = engine::Curve::Linear({{0, 0.1f}, {1, 1}});
    light.particleHandlers = {AddBeam(lamp.AddChild("Beam")), AddGlare(lamp.AddChild("Glare", {0, 0, 0.05f}))};
}

SceneObject& AddMolehill(SceneObject& root) {
    MeshBuilder m;
    m.Cone(0.42f, 0.2f, palette::kClay, 9, 0.24f).Roughen(0.04f).Grounded();
    SceneObject& hill = root.AddChild("Molehill");
    hill.AddComponent<engine::MeshRenderer>().mesh = m.Build("Molehill");
    return hill;
}

void AddLooks(game::MinerMole& mole) {
    SceneObject& body = mole.GetObject().AddChild("Body");
    // Only the looks are switched off. The mole's own component, its listeners and its timers are
    // on the root and stay active while it can't be seen.
    body.SetActive(false);
    SceneObject& model = body.AddChild("Model");
    const animals::MoleRig rig = animals::AddMole(model);
    AddLight(rig.lamp);

    SceneObject& soil = body.AddChild("Soil");
    soil.GetTransform().SetLocalScale(Vector3(0.6f));
    mole.animator = model.AddComponent<game::MoleAnimator>();
    mole.animator->animator = rig.animator;
    mole.animator->idle = animals::MoleIdle();
    mole.animator->digUpEffects.effects = {effects::Particles(particles::Debris(soil)), effects::Sound(soil, "pop")};

    mole.activityEffect.effects = {effects::Activate(mole, {body})};
    // The molehill is a child of the body, so it can be seen only while the body is on.
    mole.warpEffect.effects = {effects::Pop(AddMolehill(body), 0.2f)};
    mole.caughtEffects.effects = {effects::Particles(particles::Sweat(body.AddChild("Sweat", {0, 0.8f, 0})))};
}

void AddMovement(game::MoleTransformHandler& movement, SceneObject& root, game::PlayerBrain& player) {
    movement.brain = player;
    movement.moleTransformData = Walls();
    movement.raycastDirection = engine::kDown;
    movement.offset = {0, 0.5f, 0};
    movement.followDisengageDistance = 1.2f;
    // On the root, so that it moves and turns with the mole.
    movement.hitPoint = root.AddChild("HitPoint", {0, 0.35f, 0.3f}).GetTransform();
    // This point and the next belong to the player's object, so they follow him without any
    // update. This one is half a metre behind him.
    movement.followPoint = player.GetObject().AddChild("MoleFollowPoint", {0, 0, -0.5f}).GetTransform();
    movement.characterLocalPoint = player.GetObject().AddChild("MoleLocalPoint").GetTransform();
}

/// Kept for the mole's offer, which it brings beside the player in the tunnel as the offer takes it.
void AddRewardPoint(DigLevel& dig) {
    SceneObject& object = dig.scene.Add("MoleRewardPoint");
    auto& adjuster = object.AddComponent<game::MineAreaRewardPointAdjuster>();
    auto& point = object.AddComponent<game::RewardPoint>();
    point.forcedToFindIds = {Id(kMinerMoleRewardId)};
    adjuster.slot = point;
    // Kept for the mole alone; the level's other rewards stand on the yard.
    if (!dig.rewardPoints) dig.rewardPoints = dig.scene.Add("Rewards").AddComponent<game::RewardPointController>();
    // Taken before the slot is added, so it equals the slot's place in the list: 0 in an empty
    // list, 3 after three others. Swapping the two lines would make it one too high.
    point.index = static_cast<int>(dig.rewardPoints->rewardSlots.size());
    dig.rewardPoints->rewardSlots.push_back(point);
    adjuster.target = dig.player->GetTransform();
    adjuster.brain = dig.player;
    adjuster.moleTransformData = Walls();
}

}  // namespace

void AddMinerMole(DigLevel& dig) {
    SceneObject& root = dig.scene.Add("MinerMole", {plan::ShaftX(0), plan::kTunnelFloorY, kLaneZ});
    auto& mole = root.AddComponent<game::MinerMole>();
    mole.mineController = dig.player->mineController;
    mole.ladderChecker = dig.player->ladderChecker;
    mole.workListener = flags::AddListener(root, {flags::Held("mole_hired"), flags::Held("in_mine")});
    mole.caughtListener = flags::AddListener(root, {flags::Held("caught")});
    mole.getTaskTimer = AddTimer(root);
    mole.hitTimer = AddTimer(root);
    mole.attackTimer = AddTimer(root);
    mole.movementAnalyzer = root.AddComponent<game::MovementAnalyzer>();
    mole.movementAnalyzer->interval = 0.15f;
    mole.movementAnalyzer->smoothness = 8;
    // Two damage at an interval of 0.8 make 2.5 per unit of time. To keep the mole's pace, change
    // the two together.
    mole.remoteSettings = {
        .damage = 2, .moveSpeed = 5, .rotateSpeed = 540, .hitInterval = 0.8f, .mineAnimationSpeed = 1};
    AddLooks(mole);
    AddMovement(mole.moleTransformHandler, root, *dig.player);
    AddRewardPoint(dig);

    // Its offer brings it to where the offer stood; the offer's flag "mole_hired" sets it to work.
    auto& setter = root.AddChild("RewardSetter").AddComponent<game::MinerMoleEffectSetter>();
    // The same id that the reward point is forced to find. If the two differ, the slot and the
    // setter no longer speak of the same offer.
    setter.idHolder = Id(kMinerMoleRewardId);
    setter.target = root.GetTransform();
}

}  // namespace content
