/*
 * Builds what guides a new player: arrows, show cameras, a dimmed overlay with a pointing hand,
 * and the flags that tie shows to the joystick. AddOnboarding hangs arrows and cameras under one
 * manager object and gathers them in its items, so it has to run before AddCameraShow, which
 * appends to the camera controller found there. The functions that return a show group just fill
 * in data, and the caller has to pass the group on. Cameras and joystick meet through a flag: the
 * controller gets an invoker for show_input_lock, and AddTutorialFlags listens for it.
 */
#include "content/templates/onboarding.h"

#include "content/art/mesh_builder.h"
#include "content/art/ui_kit.h"
#include "content/flags.h"
#include "content/scenes/level.h"
#include "content/scenes/scenes.h"
#include "content/screens/sorting.h"
#include "engine/animation/animator.h"
#include "engine/camera/virtual_camera.h"
#include "engine/render/mesh_renderer.h"
#include "firstplay/mask/hand_animation_trigger.h"
#include "firstplay/mask/mask_ui_onboarding.h"
#include "firstplay/onboarding/onboarding.h"
#include "firstplay/onboarding/onboarding_arrows.h"
#include "firstplay/onboarding/onboarding_cam_controller.h"
#include "firstplay/onboarding/onboarding_widgets.h"
#include "firstplay/tutorials/persist_state_checker.h"
#include "foundation/managers/input_manager.h"
#include "presentation/widgets/basic_tutorial_hand.h"
#include "presentation/widgets/image_faders.h"

namespace content {
namespace {

using engine::AnimationClip;
using engine::Ease;
using engine::SceneObject;

constexpr float kShowRest = 0.9f;

/// Flat, with a dark rim, pointing along +Y with its tip at the origin.
void DrawArrow(MeshBuilder& mesh) {
    // Both shapes share the tip's axis, and the rim is the outline grown outwards: its tip is at
    // 0.09 instead of 0, and its half width is 0.56 instead of 0.42.
    const std::vector<Vector2> outline{{0, 0},          {-0.42f, -0.46f}, {-0.17f, -0.46f}, {-0.17f, -0.85f},
                                       {0.17f, -0.85f}, {0.17f, -0.46f},  {0.42f, -0.46f}};
    const std::vector<Vector2> rim{{0, 0.09f},      {-0.56f, -0.52f}, {-0.23f, -0.52f}, {-0.23f, -0.91f},
                                   {0.23f, -0.91f}, {0.23f, -0.52f},  {0.56f, -0.52f}};
    mesh.Plate(rim, palette::kInk);
    // The 0.01 keeps the fill out of the rim's plane, where the two would flicker.
    mesh.Plate(outline, palette::kYellow).Gradient(palette::kOrange).At(0, 0, 0.01f);
}

/// The arrow's picture on a child that swings out along `sway` and back.
template <class Arrow>
Arrow& AddArrow(SceneObject& parent, std::string name, Vector3 angles, Vector3 rest, Vector3 sway) {
    // The arrow component sits on the outer object and has Shown as its activityItem, so switching
    // the picture off leaves the component's own object active. The swing moves Picture inside
    // Shown, which leaves the outer object's position free.
    SceneObject& object = parent.AddChild(std::move(name));
    SceneObject& shown = object.AddChild("Shown");
    MeshBuilder mesh;
    DrawArrow(mesh);
    auto& picture = shown.AddChild("Picture", rest, angles).AddComponent<engine::MeshRenderer>();
    picture.mesh = mesh.Build("Arrow");
    picture.SetMaterial(engine::MakeUnlitMaterial());
    // Set after SetMaterial, because the flag belongs to the material and not to the renderer.
    picture.SharedMaterial()->alwaysOnTop = true;

    // The keys go from rest to rest + sway at 0.4 s and back at 0.8 s. The last equals the first,
    // so the loop closes without a jump. The path "Picture" starts at the Animator's object,
    // Shown, so the child can't be renamed without the clip.
    const auto swing =
        AnimationClip("Swing", 0.8f, engine::Playback::Loop)
            .Move("Picture", {{0, rest}, {0.4f, rest + sway, Ease::InOutSine}, {0.8f, rest, Ease::InOutSine}})
            .Share();
    shown.AddComponent<engine::Animator>(engine::AnimatorController::Playing(swing));

    Arrow& arrow = object.AddComponent<Arrow>();
    arrow.activityItem = shown;
    arrow.renderer = picture;
    return arrow;
}

// An arrow that lies flat, with its tip swinging between 1.55 and 1.85 along the object's Z axis.
// The type has to offer offsetY, hideRendererWhenClosed and distance, which the show arrow isn't
// asked for.
template <class Arrow>
Arrow& AddFollowerArrow(SceneObject& parent, std::string name, float height) {
    Arrow& arrow = AddArrow<Arrow>(parent, std::move(name), {-90, 180, 0}, {0, 0, 1.55f}, {0, 0, 0.3f});
    arrow.offsetY = height;
    arrow.hideRendererWhenClosed = true;
    arrow.distance = 1.5f;
    return arrow;
}

// Both cameras get the same offset and lens, so a show looks alike whichever of them films it.
// Their invokers sit on the Shows object, beside the controller.
game::OnboardingCamController& AddShowCameras(SceneObject& parent, Vector3 offset, engine::Lens lens) {
    SceneObject& object = parent.AddChild("Shows");
    auto& controller = object.AddComponent<game::OnboardingCamController>();
    controller.cameraShowInvoker = flags::AddInvoker(object, "camera_show");
    controller.cameraShowInputLockInvoker = flags::AddInvoker(object, "show_input_lock");
    for (const char* name : {"ShowCameraA", "ShowCameraB"}) {
        auto& camera = object.AddChild(name).AddComponent<engine::VirtualCamera>();
        camera.body.followOffset = offset;
        camera.lens = lens;
        controller.cameras.emplace_back(camera.GetObject().AddComponent<game::OnboardingCam>());
    }
    return controller;
}

/// The hand, description and area are part of every set of items, though no tutorial shows them.
template <class Item>
Item& AddUnusedItem(SceneObject& parent, std::string name) {
    SceneObject& object = parent.AddChild(std::move(name));
    Item& item = object.AddComponent<Item>();
    item.activityItem = object;
    return item;
}

void AddHandPicture(kit::Node parent) { kit::Icon(parent, "👆", 104).At(kit::align::kCenter, {12, -48}); }

// Replaces the group's showData with this one target, so a second call on a group doesn't add a
// second look. It takes the base type because both camera shows and idle groups are filled in
// here.
void LookAt(game::OnboardingShowGroup& group, engine::Ref<engine::Transform> target) {
    group.sameShowDuration = true;
    group.showDuration = kShowRest;
    group.disableJoystick = true;
    group.showData = {{target}};
}

}  // namespace

game::Onboarding& AddOnboarding(Level& level, Vector3 cameraOffset, engine::Lens lens) {
    auto& onboarding = AddLevelManager<game::Onboarding>(level.scene, "Onboarding");
    SceneObject& root = onboarding.GetObject();
    auto& items = root.AddComponent<game::OnboardingItems>();
    onboarding.items = items;
    items.camController = AddShowCameras(root, cameraOffset, lens);
    items.playerArrow = AddFollowerArrow<game::OnboardingPlayerArrow>(root, "PlayerArrow", 0.9f);
    items.worldArrow = AddFollowerArrow<game::OnBoardingWorldArrow>(root, "WorldArrow", 0.1f);

    // Turns the picture's flat side along the line to the camera. The roll of 180 degrees makes
    // the arrow, which is drawn pointing up, point down at its target.
    const Vector3 facingCamera = engine::EulerAngles(engine::LookRotation(cameraOffset) * engine::Euler(0, 0, 180));
    items.showArrow =
        AddArrow<game::OnboardingShowArrow>(root, "ShowArrow", facingCamera, engine::kZero, {0, 0.45f, 0});
    // The Animator is on the Shown child that AddArrow made, not on the arrow's own object, so it
    // has to be searched for below it.
    items.showArrow->animator = items.showArrow->GetComponentInChildren<engine::Animator>();

    items.description = AddUnusedItem<game::OnboardingDescription>(root, "Description");
    items.areaController = AddUnusedItem<game::OnboardingAreaController>(root, "Area");
    items.hand = AddUnusedItem<game::OnboardingHand>(root, "Hand");
    return onboarding;
}

game::MaskUIOnboarding& AddMaskTutorial(engine::Scene& scene) {
    auto& mask = AddLevelManager<game::MaskUIOnboarding>(scene, "MaskTutorial");
    // Just behind the popups, so that one which the player opens covers the hand.
    const auto canvas = kit::ScreenCanvas(mask.GetObject(), sorting::kPopups - 1);

    const auto dark = kit::Dimmer(canvas, "Dark");
    mask.basicImageFader = dark.Add<game::BasicImageFader>();
    mask.basicImageFader->image = dark;
    mask.folder = kit::Group(canvas, "Lifted");

    // The group has no size, so both hands are placed from a single point. They are separate
    // objects because one is handed over as tweenHand and the other as animatedHand, and two
    // movements on one object would fight over its scale.
    const auto hand = kit::Group(canvas, "TutorialHand").At(kit::align::kCenter).Size(0);
    const auto pulsing = kit::Group(hand, "Pulsing");
    const auto tapping = kit::Group(hand, "Tapping");
    AddHandPicture(pulsing);
    AddHandPicture(tapping);
    // The hand shrinks from 1.15 to 0.85 in 0.25 s and grows back by 0.7 s. The event fires at
    // 0.25 s, when the hand is smallest, which is the moment of the tap. The empty path means the
    // Animator's own object, where the HandAnimationTrigger also sits.
    const auto tap =
        AnimationClip("Tap", 0.7f, engine::Playback::Loop)
            .Scale("",
                   {{0, Vector3(1.15f)}, {0.25f, Vector3(0.85f), Ease::InQuad}, {0.7f, Vector3(1.15f), Ease::OutQuad}})
            .Event(0.25f, "OnAnimationTrigger")
            .Share();
    tapping.Object().AddComponent<engine::Animator>(engine::AnimatorController::Playing(tap));
    mask.handAnimationTrigger = tapping.Add<game::HandAnimationTrigger>();
    mask.basicTutorialHand = hand.Add<game::BasicTutorialHand>();
    mask.basicTutorialHand->tweenHand = pulsing;
    mask.basicTutorialHand->animatedHand = tapping;
    return mask;
}

// Appends without looking for an equal id, so the caller has to keep ids distinct.
void AddCameraShow(game::Onboarding& onboarding, std::string id, engine::Ref<engine::Transform> target) {
    const auto group = std::make_shared<game::CameraShowGroup>();
    group->id = std::move(id);
    LookAt(*group, target);
    onboarding.items->camController->data.push_back(group);
}

// Leaves the look's fields at their defaults: without LookAt the group has no showData from here
// and doesn't ask for the joystick to be disabled.
game::IdleShowGroup ArrowsTo(std::string id, engine::Ref<engine::Transform> target) {
    game::IdleShowGroup group;
    group.id = std::move(id);
    group.showArrow = group.worldArrow = target;
    return group;
}

game::IdleShowGroup LookAndArrowsTo(std::string id, engine::Ref<engine::Transform> target) {
    game::IdleShowGroup group = ArrowsTo(std::move(id), target);
    LookAt(group, target);
    return group;
}

game::IdleShowGroup ShowAndArrowsTo(game::Onboarding& onboarding, std::string id,
                                    engine::Ref<engine::Transform> target) {
    // The id is copied here and moved in the next line. The other way round, the camera show would
    // get a moved-from string.
    AddCameraShow(onboarding, id, target);
    return ArrowsTo(std::move(id), target);
}

void AddTutorialFlags(engine::Scene& scene) {
    SceneObject& object = AddLastingRoot(scene, "TutorialFlags");
    // The state is true just while neither flag is held, so a show that ends during a cut scene
    // doesn't give the joystick back early. The manager is looked up at each update instead of
    // being captured.
    flags::AddListener(object, {flags::Absent("show_input_lock"), flags::Absent("cut_scene")})
        .onStateUpdated.AddAuthored(&object,
                                    [](bool isFree) { game::InputManager::Instance()->SetJoystickActive(isFree); });

    // This state needs all three tutorials at once. The checker gets it together with invokers for
    // the same three flags and for all_tutorials_done, so it can raise a single tutorial's flag as
    // well as the common one.
    auto& finishedInPlay = flags::AddListener(
        object,
        {flags::Held("dig_tutorial_done"), flags::Held("laundry_tutorial_done"), flags::Held("food_tutorial_done")});
    auto& checker = object.AddComponent<game::PersistStateChecker>();
    checker.onboardingListener = finishedInPlay;
    checker.onboardingAllInvoker = flags::AddInvoker(object, "all_tutorials_done");
    checker.onboardingDigInvoker = flags::AddInvoker(object, "dig_tutorial_done");
    checker.onboardingLaundryInvoker = flags::AddInvoker(object, "laundry_tutorial_done");
    checker.onboardingFoodInvoker = flags::AddInvoker(object, "food_tutorial_done");
}

}  // namespace content
