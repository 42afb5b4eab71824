/*
 * Builds two sorts of rat around one shared body, which AddBody makes. The tunnel rats are only
 * described here: a spawner gets their builder function and a path to flee along, and a separate
 * handler gets the conditions for their chance to appear. The runner rat is built at once and set
 * on a closed route past the cells, with stops along it. Its trigger and an item on the player
 * share one id, and that is how it notices company. Both halves attach components to the player,
 * so dig.player must be set beforehand.
 */
#include "content/scenes/dig/rats.h"

#include "content/art/animals/rat_model.h"
#include "content/art/particles.h"
#include "content/flags.h"
#include "content/layers.h"
#include "content/scenes/dig.h"
#include "content/templates/effects.h"
#include "digging/rats/rat.h"
#include "digging/rats/rat_spawner.h"
#include "engine/physics/collider.h"
#include "engine/world/template.h"
#include "foundation/interaction/interactable_item_handler.h"
#include "foundation/states/remote_game_state_listener.h"
#include "foundation/states/state_listener_duo.h"
#include "foundation/timers/timer_element.h"
#include "presentation/effects/renderer_effects.h"
#include "prison/player/player_brain.h"

namespace content {
namespace {

using engine::SceneObject;
using engine::Vector3;
using flags::Absent;

constexpr char kCompanyId[] = "rat_company";

// Fills the fields that both sorts of rat need and returns the animator, which only the runner rat
// keeps. It has to run first, because the callers go on to use rat.parent and
// rat.splineController.
engine::Animator& AddBody(game::Rat& rat) {
    SceneObject& root = rat.GetObject();
    SceneObject& model = root.AddChild("Model");
    const animals::Rig rig = animals::AddRat(model);
    rat.parent = model;
    rat.splineController = root.AddComponent<engine::SplineFollower>();
    rat.meshRandomizer = root.AddComponent<game::MeshRandomizerEffect>();
    rat.meshRandomizer->meshRenderer = rig.skin;
    rat.meshRandomizer->defaultMesh = rig.skin.mesh;
    rat.meshRandomizer->meshes = animals::RatCoats();
    return rig.animator;
}

engine::ParticleSystem& AddTrail(SceneObject& model) {
    SceneObject& heels = model.AddChild("Trail", {0, 0.05f, -0.3f});
    heels.GetTransform().SetLocalScale(Vector3(0.6f));
    engine::ParticleSystem& dust = particles::Footstep(heels);
    // Looping over 0.24 seconds turns the footstep dust into a trail that lasts as long as the
    // rat's effect plays.
    dust.loop = true;
    dust.duration = 0.24f;
    return dust;
}

void BuildTunnelRat(SceneObject& root) {
    auto& rat = root.AddComponent<game::Rat>();
    AddBody(rat);
    SceneObject& model = *rat.parent;
    // Hidden before the effects are hung on it, so that the sound and the dust wait for the model
    // to be shown.
    model.SetActive(false);
    effects::OnEnable(model, {effects::Sound(model, "rat"), effects::Particles(AddTrail(model))});
}

/// Back along the dug tunnel, in front of the player's feet, and into the earth beyond the first shaft.
engine::Spline& AddEscapePath(SceneObject& root) {
    constexpr float kLane = plan::kDigZ + 0.45f;
    auto& path = root.AddChild("RatPath").AddComponent<engine::Spline>();
    path.shape = engine::SplineShape::Straight;
    path.AddPoint({plan::Pipe().mouth.x, plan::kTunnelFloorY, kLane});
    path.AddPoint({plan::ShaftX(0) + plan::kShaftWidth + 0.5f, plan::kTunnelFloorY, kLane});
    return path;
}

void AddTunnelRats(DigLevel& dig) {
    SceneObject& chance = dig.scene.Add("RatChance");
    auto& conditions = chance.AddComponent<game::StateListenerDuo>();
    conditions.remoteGameStateListener = chance.AddComponent<game::RemoteGameStateListener>();
    // One of these flags is enough to spoil the chance, since each of them has to be absent.
    conditions.gameStateListener =
        flags::AddListener(chance, {Absent("caught"), Absent("countdown"), Absent("failed_panel")});
    chance.AddComponent<game::RatSpawnHandler>().stateListenerDuo = conditions;

    SceneObject& nest = dig.scene.Add("RatSpawner");
    auto& spawner = nest.AddComponent<game::RatSpawner>();
    spawner.pathSpline = AddEscapePath(nest);
    spawner.ratTemplate = engine::Template::Define("Rat", BuildTunnelRat);

    SceneObject& nerves = dig.player->GetObject().AddChild("RatScare");
    auto& scare = nerves.AddComponent<game::PlayerRatScareHandler>();
    scare.brain = dig.player;
    scare.playerScaredInvoker = flags::AddInvoker(nerves, "scared");
    scare.duration = 1.1f;
}

/// Out along the cells and back along the yard. Each stop lies at the end of a dash towards the camera, for an
/// audience.
engine::Spline& AddRoute(DigLevel& dig, game::RunnerRat& rat) {
    constexpr float kInner = plan::kCellFrontZ + 0.5f, kOuter = plan::kYardBackZ - 0.3f;
    auto& route = dig.scene.Add("RunnerRatRoute").AddComponent<engine::Spline>();
    route.closed = true;
    for (int cell = 0; cell < plan::kCellCount - 1; ++cell) {
        const float x = plan::CellX(cell);
        route.AddPoint({x + 1, 0, kInner});
        // The dash starts here: up to the fourth point the route gains 1.8 in z but only 0.9 in x,
        // and the stop lies 1.0 of the way in z.
        route.AddPoint({x - 2.4f, 0, kInner + 0.2f});
        // The station keeps the very point that AddPoint returns, so moving the point moves the
        // stop. The flag alternates: true for cells 0 and 2, false for cell 1.
        rat.stopStations.push_back({5, cell % 2 == 0, route.AddPoint({x - 2.8f, 0, kInner + 1.2f}, "Stop")});
        route.AddPoint({x - 3.3f, 0, kInner + 2});
    }
    // The test lowers the counter before the body runs, so the last cell is left out here as well.
    // With four cells the rat goes out past 0, 1, 2 and back past 2, 1, 0, and the closed route
    // joins the end to the start.
    for (int cell = plan::kCellCount - 1; cell-- > 0;) route.AddPoint({plan::CellX(cell) + 2, 0, kOuter});
    return route;
}

game::BasicInteractableItemHandler& AddWhiskers(SceneObject& object) {
    object.SetLayer(layers::kPlayerTrigger);
    auto& reach = object.AddComponent<engine::SphereCollider>();
    reach.SetTrigger(true);
    reach.SetRadius(1.6f);
    auto& handler = object.AddComponent<game::BasicInteractableItemHandler>();
    handler.interactableIdList = {kCompanyId};
    return handler;
}

void AddRunnerRat(DigLevel& dig) {
    SceneObject& root = dig.scene.Add("RunnerRat");
    auto& rat = root.AddComponent<game::RunnerRat>();
    rat.animator = AddBody(rat);
    rat.danceClip = animals::RatDance();
    // AddRoute also fills rat.stopStations while it lays the points, so the path and its stops
    // cannot drift apart.
    rat.splineController->SetPath(AddRoute(dig, rat));
    rat.splineController->clamping = engine::SplineClamping::Loop;
    rat.restTimer = root.AddComponent<game::TimerElement>();
    // Off from the start, so that no rest runs before the rat has reached a stop.
    rat.restTimer->SetEnabled(false);
    rat.interactableItemHandler = AddWhiskers(root.AddChild("Whiskers"));
    rat.walkingEffects.effects = {effects::Particles(AddTrail(*rat.parent))};
    rat.dancingEffects.effects = {
        effects::Particles(particles::Twinkle(root.AddChild("Glitter", {0, 0.7f, 0}), palette::kPink))};

    // The other half of the whiskers: their handler lists this id, and without the item on the
    // player it would find no match.
    dig.player->GetObject().AddComponent<game::RatInteractionItem>().id = kCompanyId;
}

}  // namespace

void AddRats(DigLevel& dig) {
    AddTunnelRats(dig);
    AddRunnerRat(dig);
}

}  // namespace content
