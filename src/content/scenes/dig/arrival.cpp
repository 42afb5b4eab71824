/*
 * Stages the cut-scene in which the van brings the player to the prison. One timeline drives the
 * van, the gate, two walkers and the camera, all placed under a single "Cast" object and timed by
 * the constants below. An intro manager plays it and announces its beginning and end on two
 * channels, which set the "cut_scene" flag and switch the game's interface off and on again.
 */
#include "content/art/character/character_rig.h"
#include "content/art/character/clips.h"
#include "content/art/props/yard_props.h"
#include "content/art/sounds.h"
#include "content/art/ui_kit.h"
#include "content/channels.h"
#include "content/characters/skins.h"
#include "content/flags.h"
#include "content/scenes/dig.h"
#include "content/scenes/dig/first_night.h"
#include "content/screens/sorting.h"
#include "engine/animation/timeline.h"
#include "engine/audio/audio_source.h"
#include "engine/camera/virtual_camera.h"
#include "engine/render/mesh_renderer.h"
#include "firstplay/intro/intro_helper.h"
#include "firstplay/intro/intro_scene_manager.h"
#include "foundation/managers/menu_manager.h"
#include "foundation/states/game_state_invoker.h"
#include "presentation/audio/sound_manager.h"

namespace content {
namespace {

using engine::Ease;
using engine::SceneObject;
using engine::Timeline;
using engine::Vector3;

// The splash, or the fade after the story, hides the first three seconds.
constexpr float kVanStops = 4.4f;
// 0.3 seconds after the van has stopped.
constexpr float kStepOut = 4.7f;
// The walkers reach their places here, and the van's sound stops.
constexpr float kInside = 7.2f;
// Leaves 0.6 seconds after the walk for the gate to shut and slam.
constexpr float kEnd = 7.8f;

// Drives the van in from second 1 to 4.4, slowing as it arrives, and slides the gate open and shut
// around the walkers.
void DirectVan(Timeline& scene, SceneObject& cast, game::IntroHelper& helper) {
    SceneObject& van = cast.AddChild("ArrivingVan", engine::kZero, plan::kVanStop.Angles());
    van.AddComponent<engine::MeshRenderer>().mesh = props::Van();
    scene.Move(van, {{1, plan::kVanStart.position}, {kVanStops, plan::kVanStop.position, Ease::OutQuad}});

    helper.source = van.AddComponent<engine::AudioSource>();
    helper.source->clip = SoundClip("van");
    helper.source->volume = 0.6f;
    scene.Signal(0.6f, [&helper] { helper.PlayVanSound(); }).Signal(kInside, [&helper] { helper.StopVanSound(); });

    SceneObject& gate = cast.AddChild("OpeningGate");
    gate.AddComponent<engine::MeshRenderer>().mesh = props::Gate(plan::kGateWidth);
    const Vector3 shut = plan::kGate + Vector3(0, 0, 0.2f);
    // The gate slides sideways by 80% of its width, so a gate 10 wide moves by 8.
    const Vector3 open = shut - Vector3(plan::kGateWidth * 0.8f, 0, 0);
    // In seconds: it begins to open at 3.8, while the van still rolls, is open at 4.9, begins to
    // close at 6.8 and is shut at 7.6. The slam below has to stay on that last time.
    scene.Move(gate, {{kVanStops - 0.6f, shut},
                      {kStepOut + 0.2f, open, Ease::InOutSine},
                      {kInside - 0.4f, open},
                      {kEnd - 0.2f, shut, Ease::InQuad}});
    scene.Signal(kEnd - 0.2f, [] { game::SoundManager::Instance()->PlaySound("door_slam"); });
}

/// From behind the van, through the gate.
SceneObject& DirectWalker(Timeline& scene, SceneObject& cast, const Look& look, Vector3 offset, bool isPlayer = false) {
    SceneObject& walker = cast.AddChild("Walker", engine::kZero, {0, 180, 0});
    const CharacterRig rig = AddCharacter(walker.AddChild("Model"), look);
    // He arrives in whatever he wears.
    if (isPlayer) skins::AddPlayerSkins(rig);
    // Hidden until 4.7, so nobody is seen behind the moving van. The offset is added at both ends
    // of the walk, which keeps the pair side by side: with x of 0.55 and -0.45 they stay 1 apart.
    // After 7.2 the walker stands still until the end.
    scene.Show(walker, kStepOut, kEnd)
        .Move(walker, {{kStepOut, plan::kVanStop.position + offset - Vector3(0, 0, 0.8f)},
                       {kInside, plan::kNewArrival.position + offset}})
        .Animate(walker, CharacterClip("Walk"), kStepOut, kInside);
    return walker;
}

// The camera follows an empty object instead of the van or a walker. That gives one smooth path
// from the van's start to the gate at 4.4 and on to the arrival spot at 7.8, with no jump when the
// interest passes from van to walkers.
void Film(Timeline& scene, SceneObject& cast) {
    SceneObject& subject = cast.AddChild("Subject");
    scene.Move(subject, {{1, plan::kVanStart.position},
                         {kVanStops, plan::kGate, Ease::OutQuad},
                         {kEnd, plan::kNewArrival.position, Ease::InOutSine}});
    auto& camera = cast.AddChild("ArrivalCamera").AddComponent<engine::VirtualCamera>();
    camera.follow = camera.lookAt = subject.GetTransform();
    camera.body.followOffset = {-3, 13, 13};
    camera.lens = plan::kYardView.lens;
    scene.Shot(camera, 0, kEnd - 0.1f);
}

/// Black bars, which hide the interface and keep touches from it.
void AddLetterbox(SceneObject& cast) {
    const auto canvas = kit::ScreenCanvas(cast.AddChild("Letterbox"), sorting::kTutorial);
    kit::TouchArea(canvas, "Blocker");
    kit::Picture(canvas, "Top", nullptr, engine::kBlack).AcrossTop(126);
    const auto bottom = kit::Picture(canvas, "Bottom", nullptr, engine::kBlack).AcrossBottom(190);
    // He arrives by day, and the night comes on as he walks in.
    kit::Text(bottom, "Caption", "Tarnwick Prison. Night falls.").At(kit::align::kTop, {0, -kit::kWide});
}

}  // namespace

// Needs the level's scenery and its feature column, both of which it dereferences or hands on, so
// it belongs after the steps that make them.
void AddArrival(DigLevel& dig) {
    SceneObject& root = dig.scene.Add("Arrival");
    // All that is only for show hangs under this object and goes to the manager as garbage in one
    // piece. The timeline, the helper, the manager and the flag sit on the root, outside it.
    SceneObject& cast = root.AddChild("Cast");
    auto& scene = root.AddComponent<Timeline>();
    auto& helper = root.AddComponent<game::IntroHelper>();
    scene.duration = kEnd;

    DirectVan(scene, cast, helper);
    DirectWalker(scene, cast, GuardLook(0), {0.55f, 0, 0.3f});
    auto& convict =
        DirectWalker(scene, cast, PlayerLook(), {-0.45f, 0, -0.3f}, true).AddComponent<game::TimelineIdlePlayer>();
    convict.rotateTarget = convict.GetTransform();
    // The walk's animation ends at this moment, and the convict turns to his default direction.
    scene.Signal(kInside, [&convict] { convict.RotateDefault(); });
    Film(scene, cast);
    scene.Signal(kEnd - 0.2f, [&helper] { helper.BeforeFinish(); });
    AddLetterbox(cast);

    auto& manager = root.AddComponent<game::IntroSceneManager>();
    manager.playableDirector = scene;
    manager.garbage = {cast};
    // The level has a van, a gate and feature buttons of its own, apart from the cast's van and
    // gate.
    manager.save = {dig.scenery.van->GetObject(), dig.scenery.gate->GetObject(), dig.features};
    manager.OnShowPopup = Channel("CutSceneBegins");
    manager.OnHidePopup = Channel("CutSceneEnds");

    auto& flag = flags::AddInvoker(root, "cut_scene");
    // The flag and the interface change together: playing makes the interface invisible and turns
    // off its input, and the end restores both. The handlers below copy this local function, while
    // the flag it refers to lives on the root.
    const auto setPlaying = [&flag](bool isPlaying) {
        flag.SetActiveState(isPlaying);
        game::MenuManager::Instance()->SetGameUICanvasGroup(isPlaying ? 0 : 1, !isPlaying);
    };
    Listen(root, "CutSceneBegins").AddAuthored(&flag, [setPlaying] { setPlaying(true); });
    Listen(root, "CutSceneEnds").AddAuthored(&flag, [setPlaying] { setPlaying(false); });
}

}  // namespace content
