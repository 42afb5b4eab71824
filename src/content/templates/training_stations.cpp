/*
 * Builds the yard's exercise stations in code and groups them into the three kinds of work. Each
 * station function calls AddStation first, because the helpers after it fill in the item, the hand
 * rests and the property list made there. BuilderOf maps an id to its function, StationTemplate
 * wraps that function in a template, and AuthorReferences lists the templates by kind of work.
 * AddTrainingSlot makes the place in the yard, with its zone, its finished mark and its ring, but
 * puts no station there itself. Animation controllers are static, so copies of a station share
 * them.
 */
#include "content/templates/training_stations.h"

#include <functional>
#include <stdexcept>
#include <string>

#include "content/art/character/clips.h"
#include "content/art/icons.h"
#include "content/art/mesh_builder.h"
#include "content/art/palette.h"
#include "content/art/props/training_props.h"
#include "content/characters/model.h"
#include "content/templates/effects.h"
#include "content/templates/zones.h"
#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "foundation/timers/timer_element.h"
#include "foundation/transform_ids/transform_id_pair_handler.h"
#include "foundation/transform_ids/transform_transfer_item.h"
#include "idle/zones/snap_zone.h"
#include "minigames/daily_training/daily_quest_item.h"
#include "minigames/daily_training/daily_quest_item_container.h"
#include "minigames/daily_training/daily_quest_references.h"
#include "minigames/daily_training/work_item_property.h"

namespace content::training {
namespace {

using engine::AnimationClip;
using engine::ClipPtr;
using engine::Ease;
using engine::Playback;
using engine::Ref;
using engine::SceneObject;
using engine::Vector3;
using namespace engine::when;

/// Where the player works and how he faces there, in the station's frame.
struct WorkSpot {
    Vector3 position = engine::kZero;
    // Degrees about the vertical: 0 looks along +Z, 90 along +X and 270 along -X.
    float yaw = 0;
};

// What AddStation hands to the other helpers. It is passed by value, but both members are
// references, so a copy still changes the same object and item.
struct Station {
    SceneObject& root;
    game::DailyQuestItem& item;
};

// The name is more than a label where an animator sits on the parent: clips find the child by it,
// as "RodGive" finds "Rod". Renaming one without the other leaves the part still.
SceneObject& AddMesh(SceneObject& parent, std::string name, engine::MeshPtr mesh, Vector3 at = engine::kZero,
                     Vector3 angles = engine::kZero) {
    SceneObject& object = parent.AddChild(std::move(name), at, angles);
    object.AddComponent<engine::MeshRenderer>().mesh = std::move(mesh);
    return object;
}

/// The station's own parts: the work clip, the two points, the holder of its hand props, and what plays on each
/// action and at the end.
Station AddStation(SceneObject& root, std::string_view id, std::string_view exercise, WorkSpot spot) {
    auto& item = root.AddComponent<game::DailyQuestItem>();
    item.id = id;
    // The exercise, not the station's id, picks the work index and the clips. A new exercise
    // therefore needs a "Rest" clip beside its own: "Boxing" goes with "BoxingRest".
    item.workIndex = WorkIndexOf(exercise);
    item.clip = CharacterClip(std::string(exercise) + "Rest");
    // The two points are raised by kLiftHeight but the station's meshes are not, so a WorkSpot is
    // written without the lift.
    const Vector3 lift{0, kLiftHeight, 0};
    AddWorkPoints(item.property, root, kStandPoint + lift, "Work", spot.position + lift, spot.yaw);

    // Both rests start at the station's origin, and AddHandProp moves the ones it uses. The
    // holder's id and the anchor names are what a prop's transfer ids refer to, so they must
    // agree.
    auto& holder = root.AddComponent<game::TransformIdPairHandler>();
    holder.id = kStationHolder;
    holder.pairs = {{kLeftHandAnchor, root.AddChild("LeftRest").GetTransform()},
                    {kRightHandAnchor, root.AddChild("RightRest").GetTransform()}};
    item.handler = holder;

    const Vector3 above{0, 1.6f, 0};
    item.completeEffects.effects = {effects::Burst(root, "confetti", above), effects::Sound(root, "quest_complete")};
    return {root, item};
}

/// A prop that the player takes in hand while he works. It waits on the station at `rest`; the mesh sits on the
/// grip as it is given here.
void AddHandProp(Station station, const char* anchor, engine::MeshPtr mesh, Vector3 rest, Vector3 restAngles,
                 Vector3 grip = engine::kZero, Vector3 gripAngles = engine::kZero) {
    // The anchor must be one of the two that AddStation listed, as the pair found is used without
    // a check.
    game::TransformIdPair* pair = nullptr;
    station.item.handler->FindPair(anchor, pair);
    engine::Transform& place = *pair->target;
    // The rest pose goes on the anchor and the grip on the "Mesh" child, while the prop between
    // them stays at zero. The prop can then change anchors and keep its grip, leaving the rest
    // pose behind.
    place.SetLocalPosition(rest);
    place.SetLocalEulerAngles(restAngles);

    // The name is copied here because the mesh is moved away below.
    SceneObject& prop = place.GetObject().AddChild(std::string(mesh->name));
    auto& transfer = prop.AddComponent<game::TransformTransferItem>();
    // The prop's two homes: the same anchor on the character's holder and on the station's.
    transfer.ids = {{kCharacterHolder, anchor}, {kStationHolder, anchor}};
    AddMesh(prop, "Mesh", std::move(mesh), grip, gripAngles);
    // Lists the prop as lying at this anchor from the start.
    pair->items.emplace_back(transfer);
}

/// A controller that holds `still` until "IsWorking", and plays `work` at "WorkSpeed" while it lasts.
engine::ControllerPtr PropController(const ClipPtr& still, const ClipPtr& work) {
    auto controller = engine::AnimatorController::Create();
    controller->AddBool("IsWorking");
    controller->AddFloat("WorkSpeed", 1);
    controller->AddInt("WorkIndex");
    controller->AddTrigger("Anim");
    // The first state takes its name from its clip, which is why the way back asks for
    // still->Name(). The second is named "Work" whatever its clip is called, so any pair of clips
    // fits.
    controller->Base().Add(still).To("Work", {Is("IsWorking")}, 0.1f);
    controller->Base().Add("Work", work).SpeedFrom("WorkSpeed").To(still->Name(), {Not("IsWorking")}, 0.2f);
    return controller;
}

/// Moves `holder`'s children with the player's work on this station.
game::WorkItemAnimator& AddPropAnimator(Station station, SceneObject& holder, const engine::ControllerPtr& controller) {
    // The animator goes on `holder`, so the clips must name children of it, not `holder` itself.
    // Adding the component to the item's properties is what ties it to work on this station.
    auto& prop = holder.AddComponent<game::WorkItemAnimator>();
    prop.animators = {holder.AddComponent<engine::Animator>(controller)};
    station.item.property.properties.emplace_back(prop);
    return prop;
}

// Prop clips are cut to the length of the character's clip, so that both loops stay in step at the
// same speed. Keys written as shares of it follow when the exercise is retimed.
float LengthOf(std::string_view exercise) { return CharacterClip(exercise)->Length(); }

// The stations, one function each.

void BenchPress(SceneObject& root) {
    Station station = AddStation(root, kBenchPress, "BenchPress", {});
    AddMesh(root, "Bench", props::PressBench());
    // The right hand holds the bar off its middle. On the bench the grip of -0.42 cancels the
    // rest's 0.42, so the mesh's origin lies at x = 0.
    AddHandProp(station, kRightHandAnchor, props::Barbell(1.7f), {0.42f, 1.03f, -0.57f}, {}, {-0.42f, 0, 0});
    station.item.progressEffects.effects = {effects::Sound(root, "weights")};
}

void Curls(SceneObject& root) {
    Station station = AddStation(root, kCurls, "Curls", {});
    AddMesh(root, "Stand", props::DumbbellStand(), {0, 0, -0.75f});
    // One prop for each hand, resting 0.4 apart on the stand behind him. They are separate
    // transfer items, so each goes to its own anchor.
    AddHandProp(station, kLeftHandAnchor, props::Dumbbell(palette::kYellow), {-0.2f, 0.52f, -0.75f}, {});
    AddHandProp(station, kRightHandAnchor, props::Dumbbell(palette::kYellow), {0.2f, 0.52f, -0.75f}, {});
    station.item.progressEffects.effects = {effects::Sound(root, "weights")};
}

void PullUps(SceneObject& root) {
    Station station = AddStation(root, kPullUps, "PullUps", {{0, 0, -0.14f}});
    AddMesh(root, "Frame", props::PullUpFrame());
    SceneObject& bar = root.AddChild("Bar", {0, props::kPullUpBarHeight, 0});
    AddMesh(bar, "Rod", props::PullUpRod());
    // The bar gives a little under the pull, at its hardest.
    const float length = LengthOf("PullUps");
    // Made by the first station of this kind and shared by later ones, so nothing in it may depend
    // on `root`. If a pass took 2 seconds, the rod would be lowest, 0.045 down, at 0.6, spring
    // 0.012 above its rest at 1.1 and lie still from 1.4.
    static const engine::ControllerPtr controller =
        PropController(AnimationClip("RodStill", 1, Playback::Loop).Move("Rod", {{0, engine::kZero}}).Share(),
                       AnimationClip("RodGive", length, Playback::Loop)
                           .Move("Rod", {{0, engine::kZero},
                                         {length * 0.3f, {0, -0.045f, 0}, Ease::OutSine},
                                         {length * 0.55f, {0, 0.012f, 0}, Ease::InOutSine},
                                         {length * 0.7f, engine::kZero, Ease::InOutSine}})
                           .Share());
    AddPropAnimator(station, bar, controller);
    // The punch acts on "Bar" and the clip on its child "Rod", so neither overwrites the other.
    station.item.progressEffects.effects = {effects::Punch(bar, 0.08f, 0.25f), effects::Sound(root, "grunt_1")};
}

/// A sparring partner on a spring behind the bag, facing the boxer. He sways on it whenever the player trains, at the
/// player's pace, and while the player boxes he throws a jab back after each random pause.
void AddSparringPartner(Station station, SceneObject& partner) {
    AddMesh(partner, "Base", props::SparringDummyBase());
    SceneObject& body = AddMesh(partner, "Body", props::SparringDummyBody(), {0, props::kSparringSpringTop, 0});
    // The left glove keeps guard by the chin; the right one jabs.
    const Vector3 guard{-14, 0, 0};
    AddMesh(body, "LeftArm", props::SparringDummyArm(), props::kSparringShoulder, guard + Vector3{0, -8, 0});
    // The guard's angle is on "RightArm" and the mesh on "Fist" below it. The jab moves only
    // "Fist", so it travels in the tilted frame of the arm and leaves the guard as it was.
    SceneObject& right = body.AddChild("RightArm", props::kSparringShoulder * Vector3{-1, 1, 1}, guard);
    AddMesh(right, "Fist", props::SparringDummyArm());

    const float length = LengthOf("Boxing");
    // Clip keys are local positions, not offsets. Each one has to include the height of the
    // spring, or the body would drop into its base.
    const Vector3 rest{0, props::kSparringSpringTop, 0};
    // Two dips of 0.03 a pass, at a quarter and three quarters, with a lean one way and then the
    // other. First and last keys are equal, so the loop closes without a jump.
    static const engine::ControllerPtr sway =
        PropController(AnimationClip("DummyStill", 1, Playback::Loop)
                           .Move("Body", {{0, rest}})
                           .Turn("Body", {{0, engine::kZero}})
                           .Share(),
                       AnimationClip("DummySway", length, Playback::Loop)
                           .Move("Body", {{0, rest},
                                          {length * 0.25f, rest + Vector3{0, -0.03f, 0}, Ease::InOutSine},
                                          {length * 0.5f, rest, Ease::InOutSine},
                                          {length * 0.75f, rest + Vector3{0, -0.03f, 0}, Ease::InOutSine},
                                          {length, rest, Ease::InOutSine}})
                           .Turn("Body", {{0, engine::kZero},
                                          {length * 0.25f, {7, 0, 4}, Ease::InOutSine},
                                          {length * 0.5f, engine::kZero, Ease::InOutSine},
                                          {length * 0.75f, {-4, 0, -4}, Ease::InOutSine},
                                          {length, engine::kZero, Ease::InOutSine}})
                           .Share());
    // Left out of the station's property list, unlike the fighter below, because the sway is not
    // tied to this one station.
    auto& swaying = partner.AddComponent<game::PlayerWorkListener>();
    swaying.animators = {partner.AddComponent<engine::Animator>(sway)};

    // Built by hand because PropController makes a loop that lasts as long as the work, while a
    // jab is a single strike set off by "Anim". The parameters are the same as there.
    static const engine::ControllerPtr jab = [] {
        auto controller = engine::AnimatorController::Create();
        controller->AddBool("IsWorking");
        controller->AddFloat("WorkSpeed", 1);
        controller->AddInt("WorkIndex");
        controller->AddTrigger("Anim");
        const ClipPtr still = AnimationClip("Guard", 1, Playback::Loop).Move("Fist", {{0, engine::kZero}}).Share();
        // The fist is out by 0.1 seconds, holds there until 0.18 and is back at 0.4. The two equal
        // keys make the hold.
        const ClipPtr strike = AnimationClip("Jab", 0.4f, Playback::Once)
                                   .Move("Fist", {{0, engine::kZero},
                                                  {0.1f, {0, 0.04f, 0.42f}, Ease::OutQuad},
                                                  {0.18f, {0, 0.04f, 0.42f}},
                                                  {0.4f, engine::kZero, Ease::InOutSine}})
                                   .Share();
        controller->Base().Add(still);
        controller->Base().FromAny("Jab", {Is("Anim")}, 0.04f);
        // Needs no condition: one full pass, 0.4 seconds, leads back to guard, ready for the next
        // trigger.
        controller->Base().Add(strike).After(1, "Guard", {}, 0.08f);
        return controller;
    }();
    auto& fighter = right.AddComponent<game::FighterWorkHandler>();
    fighter.animators = {right.AddComponent<engine::Animator>(jab)};
    // Authored disabled: it runs only from a start.
    auto& timer = right.AddComponent<game::TimerElement>();
    timer.SetEnabled(false);
    fighter.timer = timer;
    station.item.property.properties.emplace_back(fighter);
}

void PunchingBag(SceneObject& root) {
    // He stands at x = 0.9 and looks along -X at the bag over the origin. The partner is beyond it
    // at x = -0.72, turned 80 degrees so that he looks back at him.
    Station station = AddStation(root, kPunchingBag, "Boxing", {{0.9f, 0, 0}, 270});
    AddMesh(root, "Stand", props::BagStand());
    // The bag turns about this point, 2.05 up, and not about the floor.
    SceneObject& pivot = root.AddChild("Pivot", {0, 2.05f, 0});
    AddMesh(pivot, "Bag", props::PunchingBag());
    // Two punches a pass, a quarter and three quarters through, each knocking the bag away from the boxer.
    const float length = LengthOf("Boxing");
    const Vector3 away{0, 0, 9};
    // The bag is still until the first punch at 0.25, leans the full 9 degrees by 0.36 and swings
    // 2.7 degrees the other way by 0.52. These shares belong to the punches in "Boxing" and must
    // move with them.
    static const engine::ControllerPtr controller =
        PropController(AnimationClip("BagStill", 1, Playback::Loop).Turn("Bag", {{0, engine::kZero}}).Share(),
                       AnimationClip("BagSwing", length, Playback::Loop)
                           .Turn("Bag", {{0, engine::kZero},
                                         {length * 0.25f, engine::kZero},
                                         {length * 0.36f, away, Ease::OutQuad},
                                         {length * 0.52f, away * -0.3f, Ease::InOutSine},
                                         {length * 0.75f, engine::kZero, Ease::InOutSine},
                                         {length * 0.86f, away, Ease::OutQuad},
                                         {length, away * -0.2f, Ease::InOutSine}})
                           .Share());
    AddPropAnimator(station, pivot, controller);
    AddSparringPartner(station, root.AddChild("Sparring", {-0.72f, 0, -0.1f}, {0, 80, 0}));
    station.item.progressEffects.effects = {effects::AnySound(root, {"punch_1", "punch_2", "punch_3"})};
    station.item.fakeProgressEffects.effects = {effects::AnySound(root, {"punch_4", "punch_5"})};
}

void Treadmill(SceneObject& root) {
    // Side on, so that the run shows: the console is at -X and the runner faces it.
    Station station = AddStation(root, kTreadmill, "Treadmill", {{0, 0, 0}, 270});
    // Turned by 90 while the runner is turned by 270, so he faces the machine's own -Z.
    SceneObject& machine = root.AddChild("Machine", engine::kZero, {0, 90, 0});
    AddMesh(machine, "Frame", props::TreadmillFrame());
    SceneObject& belt = AddMesh(machine, "Belt", props::TreadmillBelt());
    auto& surface = *belt.GetComponent<engine::MeshRenderer>();
    surface.SetMaterial(engine::MakeLitMaterial(engine::kWhite, props::BeltTexture()));

    auto& scroller = belt.AddComponent<game::TextureOffsetSetter>();
    scroller.meshRenderer = surface;
    // The belt runs back under the runner at about his pace: a stripe's length every few frames.
    scroller.speed = {0, 0.11f};
    station.item.property.properties.emplace_back(scroller);
    station.item.fakeProgressEffects.effects = {effects::Sound(root, "footstep_1")};
    station.item.progressEffects.effects = {effects::Sound(root, "footstep_2")};
}

void Rowing(SceneObject& root) {
    // Side on, the flywheel at +X: the stroke shows best across the screen.
    constexpr float kSeatAt = -0.3f;
    Station station = AddStation(root, kRowing, "Rowing", {{kSeatAt, 0, 0}, 90});
    SceneObject& machine = root.AddChild("Machine", engine::kZero, {0, 90, 0});
    // Its footrest meets his feet.
    AddMesh(machine, "Rail", props::RowingRail(), {0, 0, kSeatAt - 0.28f});
    // The machine's turn of 90 lays its +Z along the station's +X, so z = -0.3 here is the same
    // place as x = -0.3 in the work spot. Both use kSeatAt, which keeps the seat under him.
    SceneObject& slide = machine.AddChild("Slide", {0, 0, kSeatAt});
    AddMesh(slide, "Seat", props::RowingSeat(), {0, 0, 0.15f});
    // The seat rides with the hips, from the catch to the finish and back.
    const float length = LengthOf("Rowing");
    // The seat travels 0.43 back, from 0.15 to -0.28, in half a pass and returns in the other
    // half. The still clip and both ends of the loop repeat the 0.15 at which the mesh was placed.
    static const engine::ControllerPtr controller =
        PropController(AnimationClip("SeatStill", 1, Playback::Loop).Move("Seat", {{0, {0, 0, 0.15f}}}).Share(),
                       AnimationClip("SeatSlide", length, Playback::Loop)
                           .Move("Seat", {{0, {0, 0, 0.15f}},
                                          {length / 2, {0, 0, -0.28f}, Ease::InOutSine},
                                          {length, {0, 0, 0.15f}, Ease::InOutSine}})
                           .Share());
    AddPropAnimator(station, slide, controller);
    AddHandProp(station, kRightHandAnchor, props::RowingHandle(), {0.3f, 0.45f, 0}, {0, 90, 0}, {-0.2f, 0, 0});
    station.item.progressEffects.effects = {effects::Sound(root, "swing")};
}

void Tyre(SceneObject& root) {
    Station station = AddStation(root, kTyre, "TyreHammer", {{0, 0, -0.55f}});
    // The tyre lies at his feet, nearer the camera than he is: a view from farther off and lower keeps it clear of
    // the button held to work.
    station.item.property.useCustomOffset = true;
    station.item.property.customOffset = {0, 3.0f, 11.0f};
    SceneObject& tyre = root.AddChild("TyreSpot", {0, 0, 0.25f});
    AddMesh(tyre, "Tyre", props::Tyre());
    // Squashed by each blow, at the middle of the swing.
    const float length = LengthOf("TyreHammer");
    // The tyre keeps its shape until 0.48, is a fifth lower and 7% wider at 0.54, rebounds to 1.04
    // of its height at 0.7 and is whole again at 0.8. If the blow moves in "TyreHammer", these
    // shares must follow it.
    static const engine::ControllerPtr controller =
        PropController(AnimationClip("TyreStill", 1, Playback::Loop).Scale("Tyre", {{0, engine::kOne}}).Share(),
                       AnimationClip("TyreBlow", length, Playback::Loop)
                           .Scale("Tyre", {{0, engine::kOne},
                                           {length * 0.48f, engine::kOne},
                                           {length * 0.54f, {1.07f, 0.8f, 1.07f}, Ease::OutQuad},
                                           {length * 0.7f, {0.98f, 1.04f, 0.98f}, Ease::InOutSine},
                                           {length * 0.8f, engine::kOne, Ease::InOutSine}})
                           .Share());
    AddPropAnimator(station, tyre, controller);
    // The turn of -80 belongs to the resting place and stays on the station. The turn of 90 is
    // part of the grip and goes along into the hand.
    AddHandProp(station, kRightHandAnchor, props::Sledgehammer(), {0.55f, 0.1f, -0.1f}, {0, 0, -80}, engine::kZero,
                {90, 0, 0});
    station.item.progressEffects.effects = {effects::Burst(tyre, "dust", {0, 0.3f, 0}),
                                            effects::Sound(root, "rock_hit_1")};
}

void Mat(SceneObject& root) {
    // The station with the least to it: no hand prop and no moving part, only the mat under the
    // character's own clip.
    Station station = AddStation(root, kMat, "PushUps", {});
    AddMesh(root, "Mat", props::ExerciseMat(), {0, 0, -0.2f});
    station.item.progressEffects.effects = {effects::Sound(root, "grunt_2")};
}

using Builder = void (*)(SceneObject&);

Builder BuilderOf(std::string_view id) {
    // The size comes from kStations, so a list longer than that does not compile. A shorter one
    // does, and ends in entries with a null builder, so a new station needs its line here too.
    static const std::array<std::pair<std::string_view, Builder>, kStations.size()> builders{{
        {kBenchPress, BenchPress},
        {kCurls, Curls},
        {kPullUps, PullUps},
        {kPunchingBag, PunchingBag},
        {kTreadmill, Treadmill},
        {kRowing, Rowing},
        {kTyre, Tyre},
        {kMat, Mat},
    }};
    for (const auto& [station, builder] : builders) {
        if (station == id) return builder;
    }
    // An id with no entry stops here, when its template is asked for, rather than when a station
    // is built.
    throw std::invalid_argument("There is no training station \"" + std::string(id) + "\".");
}

game::QuestWorkGroup Group(std::vector<std::string_view> stations) {
    game::QuestWorkGroup group;
    group.areaOffset = {0, kLiftHeight, 0};
    for (const std::string_view id : stations) group.questItems.emplace_back(StationTemplate(id));
    return group;
}

void AuthorReferences(game::DailyQuestReferences& references) {
    // Each group is assigned whole, which would wipe an icon set before it, so the icons come
    // after. Curls serve both strength and fight; the other seven stations appear once.
    references.workDictionary[kStrength] = Group({kBenchPress, kPullUps, kCurls});
    references.workDictionary[kCardio] = Group({kTreadmill, kRowing, kMat});
    references.workDictionary[kFight] = Group({kPunchingBag, kTyre, kCurls});
    // The day cards' pictures.
    references.workDictionary[kStrength].icon = icons::Get("strength");
    references.workDictionary[kCardio].icon = icons::Get("speed");
    references.workDictionary[kFight].icon = icons::Get("glove");
    // Read after the icons are set, so the default work has its picture too.
    references.defaultWork = references.workDictionary.at(kStrength);
    references.defaultItem = StationTemplate(kMat);
}

}  // namespace

// Makes both points as children of `root`, in its frame. The one he steps onto is turned 180 to
// look along -Z, back at the station; the other takes `yaw`. The points are used as given, so a
// caller adds any lift itself.
void AddWorkPoints(game::CharacterWorkActionProperty& property, SceneObject& root, Vector3 stand, std::string workName,
                   Vector3 work, float yaw) {
    property.snap = root.AddChild("Stand", stand, {0, 180, 0}).GetTransform();
    property.target = root.AddChild(std::move(workName), work, {0, yaw, 0}).GetTransform();
    property.jumpEnabled = true;
    property.power = 0.6f;
}

engine::Template& StationTemplate(std::string_view id) {
    // Looked up first, so an unknown id throws before a template is defined under its name.
    const Builder build = BuilderOf(id);
    return engine::Template::Define("TrainingStation_" + std::string(id), build);
}

// AuthorReferences asks for the templates of all the stations it lists, so an id missing from
// BuilderOf makes it throw.
game::DailyQuestReferences& References() {
    return engine::Assets::Define<game::DailyQuestReferences>("TrainingReferences", AuthorReferences);
}

game::DailyQuestItemContainer& AddTrainingSlot(SceneObject& object) {
    auto& slot = object.AddComponent<game::DailyQuestItemContainer>();
    // The zone is turned by 180, so in its own frame +Z runs from the pad towards the station. The
    // trigger's sums below rely on this.
    slot.zone = AddSnapZone(object.AddChild("Zone", kStandPoint, {0, 180, 0}), {.icon = "strength"});
    // The trigger reaches over the station, so that he stays in it while he works: put back on the pad when he
    // leaves, he does not take the station again until he has walked off and come back.
    auto& trigger = *slot.zone->GetComponent<engine::BoxCollider>();
    // Both are measured from the pad: half the old depth behind it, and 0.7 past the slot's origin
    // ahead. With a depth of 1.6 and a stand point at z = 1.5 they are 0.8 and 2.2, giving a depth
    // of 3 centred at 0.7, from -0.8 to 2.2. The old depth must be read before SetSize replaces
    // it.
    const float behind = trigger.Size().z / 2, beyond = kStandPoint.z + 0.7f;
    trigger.SetSize({trigger.Size().x + 0.6f, trigger.Size().y, behind + beyond});
    trigger.SetCenter({0, trigger.Center().y, (beyond - behind) / 2});
    // Completing the slot swaps the zone for the "Done" pad, which starts hidden below. Both stand
    // at the same point, so only one should be active at a time.
    slot.completeToggle.disabled = {slot.zone->GetObject()};

    SceneObject& done = object.AddChild("Done", kStandPoint);
    AddZonePad(done, {.icon = "check"});
    done.SetActive(false);
    slot.completeToggle.enabled = {done};
    // A ring that calls the player over, while nobody works the station.
    MeshBuilder halo;
    halo.Torus(0.95f, 0.05f, palette::kYellow, 24, 4).At(0, 0.03f, 0);
    // A child of the zone, so the ring goes out with it once the slot is completed, whatever its
    // own state.
    SceneObject& ring = AddMesh(slot.zone->GetObject(), "Halo", halo.Build("SlotHalo"));
    slot.stateChangeEffect.effects = {effects::Activate(object, {ring})};
    return slot;
}

}  // namespace content::training
