// The arena of a match: what the ring builds anew for every fight.

#include <array>

#include "content/art/mesh_builder.h"
#include "content/art/palette.h"
#include "content/art/particles.h"
#include "content/art/props/slap_props.h"
#include "content/art/sounds.h"
#include "content/characters/appearances.h"
#include "content/economy/upgrades.h"
#include "content/flags.h"
#include "content/layers.h"
#include "content/scenes/slap/opponents.h"
#include "content/scenes/slap/slap.h"
#include "content/scenes/slap/slap_plan.h"
#include "content/shop/slap_rewards.h"
#include "content/templates/cameras.h"
#include "content/templates/effects.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/texture.h"
#include "foundation/camera/camera_render_texture_container.h"
#include "foundation/camera/camera_shaker.h"
#include "idle/upgrades/upgrade_listener.h"
#include "minigames/slap/physics_projectile_shooter.h"
#include "minigames/slap/player_slap_celebrate_handler.h"
#include "minigames/slap/slap_fight_handler.h"
#include "minigames/slap/slap_fighter.h"
#include "minigames/slap/slap_fighter_container.h"
#include "minigames/slap/slap_opponent_look.h"
#include "minigames/slap/slap_player_fighter.h"
#include "presentation/audio/audio_source_player.h"
#include "presentation/camera/camera_order.h"

namespace content {
namespace {

using namespace slap_plan;
using engine::SceneObject;

// Used for both width and height, so a portrait is square before the interface stretches it into
// its frame.
constexpr int kPortraitSize = 192;
/// Far below the ground, where nothing else is drawn.
constexpr Vector3 kPortraitStage{0, -40, 0};

// Seen from the focus, 1.1 above the stage floor, the offset puts the camera 2.8 above the floor
// and 8.6 in front, while the aim lowers the middle of the view to 0.55.
CameraSpec ArenaView() {
    return {.offset = kViewOffset,
            .lens = {.fieldOfView = kFieldOfView, .nearClip = 0.5f, .farClip = 60},
            .aim = kViewAim,
            .damping = 0};
}

/// Nearer, and a little lower: the winner in the middle, and the one who fell at his feet.
CameraSpec CelebrationView() {
    return {.offset = {0, 0.6f, 6.6f}, .lens = {.fieldOfView = 34, .nearClip = 0.3f, .farClip = 60}, .damping = 0.4f};
}

// Both parts lie flat just above the fighter's feet. The disc is 0.005 lower than the middle of
// the ring, and neither touches the stage surface, so the flat faces do not fight over the same
// depth.
engine::MeshPtr MarkerMesh(engine::Color color) {
    MeshBuilder m;
    m.Torus(0.42f, 0.035f, color, 20, 4).At(0, 0.03f, 0);
    m.Disc(0.36f, color.Shaded(1.25f), 20).Turn(-90).At(0, 0.025f, 0);
    return m.Build("SlapTurnMarker");
}

/// A disc on the stage under the fighter whose turn it is: red for the player, blue for his opponent.
SceneObject& TurnMarker(SceneObject& fighter, bool isPlayer) {
    // Both meshes are built on the first call and then shared by every later arena, so a rebuild
    // only adds a renderer.
    static const engine::MeshPtr red = MarkerMesh(palette::kRed), blue = MarkerMesh(palette::kBlue);
    SceneObject& marker = fighter.AddChild("TurnMarker");
    auto& renderer = marker.AddComponent<engine::MeshRenderer>();
    renderer.mesh = isPlayer ? red : blue;
    renderer.castShadows = false;
    // Hidden from the start; AddEffects hands it to the fighter's activity effects, which are what
    // bring it up.
    marker.SetActive(false);
    return marker;
}

// Assigns whole effect lists, replacing whatever they held. Anything that adds to them, as
// AddCameras does with the player's win effects, has to run afterwards.
void AddEffects(game::SlapFighterContainer& fighter, SceneObject& object, bool isPlayer) {
    SceneObject& marker = TurnMarker(object, isPlayer);
    fighter.activityEffects.effects = {effects::Activate(object, {marker})};
    SceneObject& cheer = object.AddChild("Confetti", {0, 2.2f, 0});
    fighter.winEffects.effects = {effects::Particles(particles::Confetti(cheer)),
                                  effects::Sound(object, "crowd_cheer")};
    fighter.loseEffects.effects = {effects::Sound(object, "fight_lose")};
}

// Holds what both fighters share. The throwing point hangs from the arena and not from the
// fighter, so kThrowFrom stays in arena coordinates and is not turned by the fighter's yaw.
game::SlapFighterContainer& AddFighter(SceneObject& arena, std::string name, std::string id, Vector3 at, float yaw) {
    SceneObject& object = arena.AddChild(std::move(name), at, {0, yaw, 0});
    auto& fighter = object.AddComponent<game::SlapFighterContainer>();
    fighter.id = std::move(id);
    // The id parameter has been moved from by now, so the name is made from the stored copy,
    // giving "playerThrowFrom" for the player.
    fighter.slapFromPoint = arena.AddChild(fighter.id + "ThrowFrom", kThrowFrom).GetTransform();
    return fighter;
}

// He stands at +X, where a yaw of -90 would face his opponent squarely; adding the 20 degrees
// towards the camera gives -70.
game::SlapFighterContainer& AddPlayer(SceneObject& arena) {
    auto& fighter = AddFighter(arena, "PlayerFighter", kPlayerFighter, kPlayerSpot, -90 + kTurnToView);
    SceneObject& object = fighter.GetObject();
    SceneObject& body = object.AddChild("Player");
    auto& brain = body.AddComponent<game::SlapPlayerFighter>();
    brain.characterModelParent = body.AddChild("Model").GetTransform();
    // In whatever skin he wears, as in the prison.
    brain.appearanceAttributeGroup = appearances::Player();
    brain.selfInitDisabled = true;
    fighter.brain = brain;
    // These two upgrade ids are the ones AddSlapScreens offers for sale, so a renamed id has to
    // change in both places. The opponent gets no such listeners.
    fighter.damageListener = upgrades::AddListener(object, "slap_damage");
    fighter.healthListener = upgrades::AddListener(object, "slap_health");
    // The turning is given the body, a child of the fighter, so the turn marker and the confetti
    // on the fighter itself stay out of it.
    object.AddComponent<game::PlayerSlapCelebrateHandler>().rotateTarget = body.GetTransform();
    AddEffects(fighter, object, true);
    return fighter;
}

// Mirrors the player: the yaw is 90 - 20 = 70. The brain starts with the inmates' common group,
// and the look component holds the same brain together with the table of looks by name.
game::SlapFighterContainer& AddOpponent(SceneObject& arena) {
    auto& fighter = AddFighter(arena, "OpponentFighter", kOpponentFighter, kOpponentSpot, 90 - kTurnToView);
    SceneObject& object = fighter.GetObject();
    SceneObject& body = object.AddChild("Opponent");
    auto& brain = body.AddComponent<game::SlapFighter>();
    brain.characterModelParent = body.AddChild("Model").GetTransform();
    brain.appearanceAttributeGroup = appearances::Inmates();
    // The arena dresses him when the fight loads him.
    brain.selfInitDisabled = true;
    fighter.brain = brain;
    auto& look = object.AddComponent<game::SlapOpponentLook>();
    look.brain = brain;
    look.looks = OpponentLooks();
    AddEffects(fighter, object, false);
    return fighter;
}

/// The crowd's water bottle, which waits on the table until somebody falls.
void AddBottle(SceneObject& arena) {
    SceneObject& bottle = arena.AddChild("Bottle", {0, kFloor + props::kSlapTableHeight + 0.07f, 0.3f}, {0, 90, 0});
    // A box, so that it lies still on the table until it is thrown.
    bottle.AddComponent<engine::MeshRenderer>().mesh = props::ThrownBottle();
    // The length runs along the bottle's own X and the radius is doubled into a thickness. The yaw
    // of 90 then lays that length along Z, the long side of the table.
    bottle.AddComponent<engine::BoxCollider>().SetSize(
        {props::kBottleLength, 2 * props::kBottleRadius, 2 * props::kBottleRadius});
    auto& body = bottle.AddComponent<engine::Rigidbody>();
    body.mass = 0.4f;
    body.angularDrag = 0.3f;
    auto& shooter = bottle.AddComponent<game::PhysicsProjectileShooter>();
    shooter.rigid = body;
    shooter.forceMultiplier = 6;
}

// Gives each fighter one lasting texture, made by whoever asks first, be it the arena's camera or
// the interface. A rebuilt arena draws into the same texture, so the sprites made from it stay
// valid. Any id but the player's shares the second slot.
engine::TexturePtr& PortraitTexture(std::string_view id) {
    static std::array<engine::TexturePtr, 2> textures;
    engine::TexturePtr& texture = textures[id == kPlayerFighter ? 0 : 1];
    if (!texture) {
        texture = std::make_shared<engine::Texture>(kPortraitSize, kPortraitSize);
        texture->name = std::string("SlapPortrait_") + std::string(id);
    }
    return texture;
}

/// A stand for the copy of a fighter's model and a camera that draws only it, for his portrait in the interface.
void AddPortrait(SceneObject& arena, std::string_view id, float x) {
    // The two stands share the preview layer, so only distance keeps one fighter out of the
    // other's picture. They are 6 apart, while at 1.5 from the camera a 30 degree view reaches
    // about 0.4 to either side.
    SceneObject& stage = arena.AddChild(std::string(id) + "Portrait", kPortraitStage + Vector3(x, 0, 0));
    auto& container = stage.AddComponent<game::CameraRenderTextureContainer>();
    container.id = std::string(id);
    // Must name the layer that the camera below draws, or the copied model would be missing from
    // the portrait.
    container.layerMaskId = std::string(layers::kPreview);
    // Turned to the camera, a little aside. The inmates' models, of which the opponent wears one, are made facing the
    // other way from the player's.
    container.parent = stage.AddChild("Stand", engine::kZero, {0, x > 0 ? 340.0f : 200.0f, 0}).GetTransform();

    // In front of the stand and turned by 180, so that it looks back along -Z at the model.
    SceneObject& eye = stage.AddChild("Eye", {0, 1.45f, 1.5f}, {8, 180, 0});
    eye.SetLayer(layers::kPreview);
    auto& camera = eye.AddComponent<engine::Camera>();
    camera.lens.fieldOfView = 30;
    camera.cullingMask = engine::LayerMask::Of({layers::kPreview});
    camera.showSky = false;
    camera.background = engine::kClear;
    camera.targetTexture = PortraitTexture(id);
}

// Needs the player's effects to be in place already, because it adds the change of view to his win
// effects.
void AddCameras(game::SlapFightHandler& handler, SceneObject& arena, game::SlapFighterContainer& player) {
    SceneObject& focus = arena.AddChild("Focus", kFocus);
    SceneObject& view = arena.AddChild("ArenaCamera");
    auto& camera = AddVirtualCamera(view, focus.GetTransform(), ArenaView(), game::CameraOrder::CustomCameraOrder);
    auto& shaker = view.AddComponent<game::CameraShaker>();
    shaker.virtualCamera = camera;

    // Between the fighters, over the spot where a fallen one lies.
    SceneObject& victory = arena.AddChild("VictoryFocus", {-0.3f, kFloor + 1.0f, 0});
    SceneObject& close = arena.AddChild("CelebrationCamera");
    // Starts with the negated order, so that it does not claim the view while the fight goes on;
    // the win effect below gives it the same order unnegated.
    auto& celebration =
        AddVirtualCamera(close, victory.GetTransform(), CelebrationView(), -game::CameraOrder::CelebrateCameraOrder);
    auto& closeShaker = close.AddComponent<game::CameraShaker>();
    closeShaker.virtualCamera = celebration;
    // Only the player's win effects receive this; the opponent's hold no change of view.
    player.winEffects.effects.emplace_back(effects::TakeView(celebration, game::CameraOrder::CelebrateCameraOrder));

    auto& shakers = arena.AddComponent<game::MultipleCameraShaker>();
    // The handler knows a single shaker, so both cameras are gathered behind it and a shake does
    // not depend on which one has the view.
    shakers.cameraShakers = {shaker, closeShaker};
    handler.cameraShaker = shakers;
}

}  // namespace

// Works before any arena exists, since the texture is made on demand; it stays undrawn until a
// portrait camera renders into it.
engine::TexturePtr SlapPortrait(std::string_view fighterId) { return PortraitTexture(fighterId); }

// Hangs everything under the given object, so that an arena can be replaced as a whole. What has
// to outlast it, such as the portrait textures, the marker meshes and the opponents' looks, is
// kept in statics.
void BuildSlapArena(SceneObject& arena) {
    auto& handler = arena.AddComponent<game::SlapFightHandler>();
    handler.backgroundMusic = SoundClip("slap_music");
    handler.beforeHitParticle = particles::Sweat(arena.AddChild("Worried"));
    auto& speaker = arena.AddChild("Speaker", kFocus).AddComponent<engine::AudioSource>();
    auto& player = arena.AddComponent<game::AudioSourcePlayer>();
    player.audioSource = speaker;
    handler.audioSourcePlayer = player;
    handler.fighterDestroyedInvoker = flags::AddInvoker(arena, "fighter_fallen");

    // The player's first: he slaps first.
    game::SlapFighterContainer& you = AddPlayer(arena);
    handler.slapFighterData = {you, AddOpponent(arena)};
    AddCameras(handler, arena, you);
    AddBottle(arena);
    AddSlapRewardSetters(arena, you);
    // The sign of the last argument also picks the stand's yaw in AddPortrait: 200 for the player
    // at -3 and 340 for the opponent at 3. The signs cannot be swapped without turning both
    // models.
    AddPortrait(arena, kPlayerFighter, -3);
    AddPortrait(arena, kOpponentFighter, 3);
}

}  // namespace content
