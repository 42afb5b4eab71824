/*
 * Builds a cutscene of four scenes on one Timeline, with the screen that captions and controls it.
 * BuildStory makes the timeline first, because the set, the actors, the shots and the captions all
 * add objects or tracks to it. The Direct functions time their actors from the scene starts below
 * and do not call each other, so a hand-over works only while both sides name the same moment. At
 * kSwag the story pauses itself and hands control to the IntroSceneController.
 */
#include "content/scenes/story.h"

#include "content/art/character/character_rig.h"
#include "content/art/character/clips.h"
#include "content/art/mesh_builder.h"
#include "content/art/props/cell_props.h"
#include "content/art/props/nature_props.h"
#include "content/art/props/yard_props.h"
#include "content/art/ui_kit.h"
#include "content/screens/sorting.h"
#include "content/templates/cameras.h"
#include "engine/animation/timeline.h"
#include "engine/audio/audio_listener.h"
#include "engine/camera/camera_brain.h"
#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"
#include "engine/world/scene.h"
#include "firstplay/intro/intro_scene_controller.h"
#include "foundation/scenes/splash_canvas.h"
#include "foundation/timers/timer_element.h"
#include "presentation/audio/sound_manager.h"

namespace content {
namespace {

using namespace palette;
using engine::Ease;
using engine::SceneObject;
using engine::Timeline;

// Where each scene begins. A scene that is cut short rests a little past its end, so the next one's picture changes
// only after kHold.
constexpr float kStroll = 0, kSwag = 3.5f, kArrest = 7, kSentence = 10, kEnd = 13.5f;
constexpr float kHold = 0.15f;
// A second past the story's duration, so that what is shown until then is still there in the last
// frame.
constexpr float kForever = kEnd + 1;

constexpr Vector3 kSpot{0, 0, 2.4f};
// Far enough aside that the sets never overlap: the road reaches x 20, and the cell's floor begins
// at 40 - 6 = 34.
constexpr Vector3 kCell{40, 0, 0};
/// Below the carry point, so that a sack is held in the arms and not in front of the face.
constexpr Vector3 kInArms{0, -0.42f, 0};

SceneObject& Place(SceneObject& parent, engine::MeshPtr mesh, Vector3 position = engine::kZero, float yaw = 0) {
    SceneObject& object = parent.AddChild("Prop", position, {0, yaw, 0});
    object.AddComponent<engine::MeshRenderer>().mesh = std::move(mesh);
    return object;
}

void DrawBank(MeshBuilder& town) {
    town.Box({5.4f, 4, 3}, kCream).Grounded().At(0, 0, -2);
    town.Box({6, 0.16f, 2.2f}, kLightGrey, 0.03f).Grounded().At(0, 0, -0.4f);
    // Two columns, at x 1.15 and 2.35, are mirrored to make four.
    town.Cylinder(0.22f, 3, kPorcelain).Grounded().At(1.15f, 0.16f, 0.2f).Repeat(2, {1.2f, 0, 0}).MirrorX();
    town.Box({5.9f, 0.4f, 1.6f}, kPorcelain, 0.05f).At(0, 3.3f, -0.1f);
    town.Extrude({{-3, 0}, {3, 0}, {0, 1.3f}}, 1.5f, kCream).At(0, 3.5f, -0.1f);
    town.Cylinder(0.42f, 0.12f, kGold, 14).Turn(90).At(0, 4.02f, 0.68f);
    town.Box({0.12f, 0.5f, 0.05f}, kGold.Shaded(0.7f)).At(0, 4.02f, 0.75f);
    town.Box({1.3f, 2.2f, 0.1f}, kWoodDark).Grounded().At(0, 0.16f, -0.48f);
    // The bank's front wall is at z -2 + 1.5 = -0.5 and the door's face at -0.43, so this dark
    // opening lies just ahead of both and is not hidden by them.
    town.Rectangle(1.05f, 2, kInk).At(0, 1.18f, -0.42f);
    town.Rectangle(0.6f, 1.3f, kGlass).At(1.75f, 1.7f, -0.49f).MirrorX();
}

void DrawHouse(MeshBuilder& town, float x, float height, Color color) {
    town.Box({3.8f, height, 3}, color).Grounded().At(x, 0, -2.2f);
    town.Box({4, 0.3f, 3.3f}, color.Shaded(0.75f), 0.05f).At(x, height, -2.2f);
    // The windows sit 0.01 ahead of the front wall at z -0.7, so the two surfaces do not flicker.
    // The rows follow from the height, rounded down: 5.4 / 1.7 gives 3 rows and 3.9 / 1.7 gives 2.
    // A house lower than 1.7 would ask for none.
    town.Rectangle(0.7f, 0.9f, kGlass)
        .At(x - 1.1f, 1.4f, -0.69f)
        .Repeat(3, {1.1f, 0, 0})
        .Repeat(static_cast<int>(height / 1.7f), {0, 1.5f, 0});
}

void AddStreet(SceneObject& set) {
    // The road and the pavement lie flat, so they take shadows but need cast none.
    MeshBuilder street;
    // The road's top is at y -0.1 and the pavement's at 0, which makes the kerb and lets the
    // actors stand at height 0.
    street.Box({40, 0.2f, 30}, kAsphalt).At(0, -0.2f, 5);
    // Slabs of 1.46 at steps of 1.5 leave joints of 0.04 through which the road shows.
    street.Box({1.46f, 0.2f, 1.46f}, kConcrete, 0.02f)
        .At(-12, -0.1f, -0.4f)
        .Repeat(17, {1.5f, 0, 0})
        .Repeat(4, {0, 0, 1.5f});
    street.Box({1.1f, 0.02f, 0.18f}, kCream).At(-12, -0.09f, 7.6f).Repeat(12, {2.2f, 0, 0});
    Place(set, street.Build("Street")).GetComponent<engine::MeshRenderer>()->castShadows = false;

    MeshBuilder town;
    DrawBank(town);
    DrawHouse(town, 4.8f, 5.4f, kBrick);
    DrawHouse(town, -4.8f, 3.9f, kTeal);
    DrawHouse(town, 8.7f, 3.9f, kYellow);
    DrawHouse(town, -8.7f, 5.4f, kPink);
    Place(set, town.Build("Town"));
    // The cast drops the fraction, so the bushes get -3 and 3 and differ in that argument.
    for (const float x : {-3.5f, 3.5f}) Place(set, props::Bush(kLeaf, static_cast<int>(x)), {x, 0, 0.1f});
    Place(set, props::Bench(), {5.4f, 0, 0.2f});
}

/// Returns the bars, which are still to fall.
SceneObject& AddCell(SceneObject& set) {
    // Everything below is placed relative to the cell, including the bars, so the positions that
    // DirectSentence gives them are too.
    SceneObject& cell = set.AddChild("Cell", kCell);
    MeshBuilder floor, walls;
    floor.Box({12, 0.2f, 16}, kConcreteDark).At(0, -0.1f, 4);
    Place(cell, floor.Build("Floor")).GetComponent<engine::MeshRenderer>()->castShadows = false;
    walls.Box({12, 10, 0.2f}, kWall).Grounded().At(0, 0, -2.1f);
    walls.Box({12, 1, 0.25f}, kWallTrim).Grounded().At(0, 0, -2.1f);
    Place(cell, walls.Build("Walls"));
    Place(cell, props::Bunk(), {1.5f, 0, -1.4f});
    Place(cell, props::Toilet(), {-1.5f, 0, -1.7f});
    Place(cell, props::BarredWindow(), {-0.3f, 2.6f, -2});
    SceneObject& bars = Place(cell, props::Bars(6, kIron));
    bars.GetTransform().SetLocalScale({1, 2.6f, 1});
    return bars;
}

// The origin is inside the sack and not at its foot: the body reaches down to 0.2 - 0.34 * 0.95,
// about 0.12 below it. Whoever sets it on the ground has to lift it by about that much, as
// DirectHero does with 0.1.
engine::MeshPtr MoneySack() {
    MeshBuilder sack;
    sack.Sphere(0.34f, kSand).Scale(1, 0.95f, 0.9f).At(0, 0.2f, 0);
    sack.Cone(0.08f, 0.2f, kSand, 8, 0.2f).At(0, 0.58f, 0);
    sack.Torus(0.1f, 0.03f, kBrown).At(0, 0.5f, 0);
    sack.Cylinder(0.17f, 0.04f, kMoney).Turn(90).At(0, 0.2f, 0.3f);
    return sack.Build("Sack");
}

void Cue(Timeline& story, float time, std::string sound) {
    // The name is captured by value, because the signal fires long after Cue has returned. The
    // sound manager is looked up only at that moment.
    story.Signal(time, [sound] { game::SoundManager::Instance()->PlaySound(sound); });
}

// The camera's from and to are offsets from the subject, not places in the scene. The opening shot
// looks at (0, 1.5, 1) from an offset of (2.5, 3.5, 15), so it starts at (2.5, 5, 16) and eases in
// from there until the shot ends.
void AddShot(Timeline& story, float start, float end, Vector3 subject, Vector3 from, Vector3 to) {
    SceneObject& set = story.GetObject();
    auto& camera = set.AddChild("Shot").AddComponent<engine::VirtualCamera>();
    camera.lookAt = set.AddChild("Subject", subject).GetTransform();
    camera.lens.fieldOfView = 46;
    story.Shot(camera, start, end)
        .Move(camera.GetObject(), {{start, subject + from}, {end, subject + to, Ease::OutSine}});
}

void DirectHero(Timeline& story) {
    Look look = PlayerLook();
    look.outfit = Outfit::Vest;
    look.trousers = kBlue;
    SceneObject& hero = story.GetObject().AddChild("Hero");
    const CharacterRig rig = AddCharacter(hero, look);
    // He walks in along -X, which the yaw of -90 faces, and turns to the viewer around the moment
    // he stops.
    story.Move(hero, {{0, kSpot + Vector3(3.6f, 0, 0)}, {2.7f, kSpot}})
        .Turn(hero, {{2.5f, {0, -90, 0}}, {2.9f, engine::kZero}})
        .Animate(hero, CharacterClip("Walk"), 0, 2.7f)
        .Animate(hero, CharacterClip("Wave"), 2.7f, kSwag + 0.8f)
        .Animate(hero, CharacterClip("Carry"), kSwag + 1.3f, kArrest + 1.2f)
        .Animate(hero, CharacterClip("GetScared"), kArrest + 1.2f, kForever);
    // The sack in his arms appears at 4.95, the moment the robber's own is hidden, and gives way
    // to the one on the ground at 8.3. These are separate objects, so both times have to match
    // their counterparts, or the sack would double or vanish for a moment.
    story.Show(Place(rig.carry->GetObject(), MoneySack(), kInArms), kSwag + 1.45f, kArrest + 1.3f);
    story.Show(Place(story.GetObject(), MoneySack(), kSpot + Vector3(0.15f, 0.1f, 0.75f)), kArrest + 1.3f, kForever);
    Cue(story, kSwag + 1.45f, "money");
}

void DirectRobber(Timeline& story) {
    const Look look{.physique = Physique::Stout,
                    .outfit = Outfit::Coat,
                    .top = kInk,
                    .trousers = kDarkGrey,
                    .shoes = kInk,
                    .hat = Hat::Beanie,
                    .hatColor = kInk,
                    .whiskers = Whiskers::Goatee,
                    .eyewear = Eyewear::Shades};
    SceneObject& robber = story.GetObject().AddChild("Robber");
    const CharacterRig rig = AddCharacter(robber, look);
    const Vector3 beside = kSpot + Vector3(-0.95f, 0, 0.1f);
    // He stays beside his new friend while the line is read, and is off as the police come.
    constexpr float kFlee = kArrest + 0.2f;
    // He is shown only from 3.65, when the opening shot has ended, so he is not seen early while
    // the story rests at the end of the stroll. His path starts at z -1, behind the bank's front
    // wall, and at 0.16, the height of its step, so he seems to come out of the door.
    story.Show(robber, kSwag + kHold, kFlee + 1.3f)
        .Move(robber, {{kSwag + 0.3f, {0, 0.16f, -1}},
                       {kSwag + 1.3f, beside},
                       {kFlee, beside},
                       {kFlee + 1.2f, {-6.5f, 0, 6}, Ease::InSine}})
        .Turn(robber, {{kSwag + 1.1f, {0, -15, 0}},
                       {kSwag + 1.35f, {0, 80, 0}},
                       {kSwag + 1.7f, {0, 80, 0}},
                       {kSwag + 2.1f, {0, 35, 0}},
                       {kFlee, {0, 35, 0}},
                       {kFlee + 0.25f, {0, -60, 0}}})
        .Animate(robber, CharacterClip("CarryRun"), kSwag, kSwag + 1.45f)
        .Animate(robber, CharacterClip("Wave"), kSwag + 1.9f, kFlee)
        .Animate(robber, CharacterClip("Run"), kFlee, kFlee + 1.3f);
    story.Show(Place(rig.carry->GetObject(), MoneySack(), kInArms), kSwag, kSwag + 1.45f);
    Cue(story, kSwag + 0.3f, "alarm");
}

void DirectPolice(Timeline& story) {
    // The side mirrors the place and the yaw, so the officers close in from both sides facing the
    // hero, and it picks looks 0 and 2. They arrive at 8.3, just as the sack drops.
    for (const int side : {-1, 1}) {
        SceneObject& officer = story.GetObject().AddChild("Officer", engine::kZero, {0, -side * 65, 0});
        AddCharacter(officer, GuardLook(side + 1));
        story.Show(officer, kArrest + kHold, kForever)
            .Move(officer, {{kArrest, kSpot + Vector3(side * 5.5f, 0, -1)},
                            {kArrest + 1.3f, kSpot + Vector3(side * 1.2f, 0, -0.3f), Ease::OutSine}})
            .Animate(officer, CharacterClip("Run"), kArrest, kArrest + 1.3f)
            .Animate(officer, CharacterClip("Argument"), kArrest + 1.3f, kForever);
    }
    Cue(story, kArrest + 0.3f, "whistle");
}

void DirectSentence(Timeline& story) {
    SceneObject& convict = story.GetObject().AddChild("Convict", kCell);
    AddCharacter(convict, PlayerLook());
    // The convict and the cell need no hiding before their scene, since they stand far outside the
    // street's shots.
    story.Animate(convict, CharacterClip("Sulk"), kSentence, kSentence + 1.8f)
        .Animate(convict, CharacterClip("Thinking"), kSentence + 1.8f, kForever);
    story.Move(AddCell(story.GetObject()),
               {{kSentence + 0.3f, {0, 6, 1.1f}}, {kSentence + 1.1f, {0, 0, 1.1f}, Ease::OutBounce}});
    // A bounce ease first touches its end after about 36 percent of the time. The bars fall from
    // 10.3 to 11.1, so they first hit the floor near 10.59, and the slam at 10.6 goes with that
    // hit and not with the end of the move.
    Cue(story, kSentence + 0.6f, "door_slam");
}

void AddCameras(engine::Scene& scene, Timeline& story) {
    SceneObject& eye = scene.Add("MainCamera");
    eye.AddComponent<engine::Camera>().narrowestAspect = kFramedAspect;
    eye.AddComponent<engine::AudioListener>();
    // No blending, so the shots cut. A blend into the last one would sweep across the 40 units
    // between the street and the cell.
    eye.AddComponent<engine::CameraBrain>().SetDefaultBlendTime(0);
    // Each shot starts exactly where the one before it ends, which leaves no moment without a
    // camera.
    AddShot(story, 0, kSwag + kHold, {0, 1.5f, 1}, {2.5f, 3.5f, 15}, {0.8f, 2.5f, 12.5f});
    AddShot(story, kSwag + kHold, kArrest + kHold, kSpot + Vector3(-0.3f, 0.9f, 0), {-0.5f, 1.8f, 9}, {-0.9f, 1.6f, 8});
    AddShot(story, kArrest + kHold, kSentence + kHold, kSpot + Vector3(0, 0.8f, 0), {0, 4, 9.5f}, {0, 2.6f, 8.4f});
    AddShot(story, kSentence + kHold, kEnd, kCell + Vector3(0, 1, 0), {0, 1.2f, 8.5f}, {0, 0.8f, 6.2f});
}

void AddControls(engine::Scene& scene, Timeline& story) {
    const auto canvas = kit::ScreenCanvas(scene.Add("StoryScreen"), sorting::kPopups);
    const auto area = kit::TouchArea(canvas, "StoryTap");
    auto& controller = area.Add<game::IntroSceneController>();
    controller.playableDirector = story;
    controller.skipTimer = area.Add<game::TimerElement>();
    controller.skipTimer->SetEnabled(false);

    // The times have to rise, as each scene lasts until the next entry's start. The last entry
    // only closes the sentence and its text is never shown.
    static constexpr std::pair<float, const char*> kCaptions[] = {
        {kStroll, "It was a fine day for a walk."},
        {kSwag, "\"Hold this for me, friend!\""},
        {kArrest, "Nobody believed a word of it."},
        {kSentence, "Ninety-nine years in Tarnwick.\nUnless you dig."},
        {kEnd, ""},
    };
    const auto panel = kit::Panel(canvas, "Caption").Size(490, 124).At(kit::align::kBottom, {0, 132});
    // Taps on the caption pass through to the touch area behind it.
    panel->blocksTouches = false;
    for (size_t i = 0; i + 1 < std::size(kCaptions); ++i) {
        const auto [start, text] = kCaptions[i];
        const float end = kCaptions[i + 1].first;
        // The controller gets the plain scene, such as start 3.5 and length 3.5 for the second,
        // while the caption is shifted by kHold to change with the picture, from 3.65 to 7.15. The
        // first has no picture before it and shows at once.
        controller.introScenes.push_back({start, end - start});
        story.Show(kit::Paragraph(panel, "Line", text, 450, kit::kLarge).Hidden().Object(), i == 0 ? 0 : start + kHold,
                   end + kHold);
    }

    const auto skip = kit::TextButton(canvas, "SkipStory", "Skip", kBlue)
                          .Size(120, 56)
                          .At(kit::align::kTopRight, {-kit::kGap, -kit::kGap});
    const auto hint = kit::Text(canvas, "Hint", "Tap to continue", kit::kBody).At(kit::align::kBottom, {0, 92});
    controller.skipButton = skip;
    // The controls appear 0.1 before the pause at kSwag, so they are already there when the story
    // stops, and they go as the cell comes into view.
    for (const kit::Node control : {kit::Node(skip.Hidden()), kit::Node(hint.Hidden())})
        story.Show(control.Object(), kSwag - 0.1f, kSentence + kHold);

    // The references outlive this function because they name components of the scene, so both
    // components have to last as long as the timeline that holds the signal.
    story.Signal(kSwag, [&story, &controller] {
        story.Pause();
        controller.StartIntro();
    });
}

}  // namespace

void BuildStory(engine::Scene& scene) {
    scene.Add("Sun", engine::kZero, {48, 205, 0}).AddComponent<engine::Light>();
    auto& story = scene.Add("Story").AddComponent<Timeline>();
    story.duration = kEnd;
    AddStreet(story.GetObject());
    DirectHero(story);
    DirectRobber(story);
    DirectPolice(story);
    DirectSentence(story);
    AddCameras(scene, story);
    AddControls(scene, story);
    // The splash screen's StartIntro starts the story, so this is hooked up last, once all tracks
    // are in place.
    game::SplashCanvas::StartIntro.AddAuthored(&story, &Timeline::Play);
}

}  // namespace content
