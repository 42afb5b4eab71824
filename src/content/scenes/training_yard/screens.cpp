// The training yard's screens: what shows while a station is taken (the stamina bar, the button held to work and the
// way off the station), the reward panel, and the hints of the first training.

#include "content/art/mesh_builder.h"
#include "content/art/palette.h"
#include "content/flags.h"
#include "content/scenes/training_yard/training_yard.h"
#include "content/screens/bars.h"
#include "content/screens/regions.h"
#include "content/screens/training_reward_screen.h"
#include "content/screens/training_screens.h"
#include "content/templates/effects.h"
#include "content/templates/onboarding.h"
#include "engine/animation/animator.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/pointer.h"
#include "idle/zones/wait_zone.h"
#include "minigames/daily_training/daily_quest_item_container.h"
#include "minigames/daily_training/daily_quest_onboarding.h"
#include "minigames/daily_training/daily_quest_stamina_controller.h"
#include "minigames/daily_training/quest_tap_button.h"
#include "presentation/widgets/basic_tutorial_hand.h"

namespace content {
namespace {

using namespace palette;
using engine::AnimationClip;
using engine::Ease;
using engine::SceneObject;
using engine::Vector3;
using flags::Absent;
using flags::Held;
namespace align = kit::align;

// AddTrainingStations spells out the same text for the invoker of its action listener. The two
// must stay identical, or nothing below reacts when a station is taken.
constexpr char kInUse[] = "training_station_in_use";

/// Shown only while a station is taken.
void WhileAtStation(kit::Node place, engine::SceneObject& shown) {
    // Off from the start, so that it doesn't show before the flag is first held. The condition
    // goes on place and not on shown: callers pass a region and a child of it, so switching the
    // child leaves the object that carries the condition alone.
    shown.SetActive(false);
    effects::While(place, {Held(kInUse)}, {effects::Activate(place, {shown})});
}

/// The stamina bar, in the quest card's place.
void AddStamina(kit::Node screen, kit::Node always) {
    const auto place = regions::Add(screen, "Stamina", regions::kMiningBars);
    const auto look = kit::Group(place, "StaminaLook").Stretch();
    const auto pill = kit::Pill(look, "Back").Stretch();
    kit::Icon(pill, "energy", 44).At(align::kLeft, {kit::kSmall, 0});
    const auto bar = bars::Bar(pill, "StaminaBar", kYellow, {220, 30}).At(align::kRight, {-kit::kGap, -6});
    kit::Text(pill, "Title", "Stamina", kit::kCaption).At(align::kTop, {20, -2});
    // The controller goes on the group that stays on, while the bar it fills lies in the look that
    // is switched off between stations.
    auto& stamina = always.Add<game::DailyQuestStaminaController>();
    stamina.fillBarController = *bar;
    WhileAtStation(place, look.Object());
}

/// A finger tapping on the button: pulsing, or pressing in time.
game::BasicTutorialHand& AddHand(kit::Node parent) {
    const auto hand = kit::Group(parent, "TutorialHand").At(align::kCenter, {56, -40}).Size(0);
    const auto pulsing = kit::Group(hand, "Pulsing");
    const auto tapping = kit::Group(hand, "Tapping");
    // Both holders get the same finger at the same spot, so the two variants differ in movement
    // alone. Only the tapping one gets a clip here.
    for (const auto& holder : {pulsing, tapping}) kit::Icon(holder, "👆", 96).At(align::kCenter, {12, -44});
    // The finger shrinks from 1.1 to 0.9 in 0.3 s and takes the other 0.6 s to grow back. The last
    // key equals the first, so the loop restarts without a jump.
    const auto press =
        AnimationClip("Press", 0.9f, engine::Playback::Loop)
            .Scale("", {{0, Vector3(1.1f)}, {0.3f, Vector3(0.9f), Ease::InQuad}, {0.9f, Vector3(1.1f), Ease::OutQuad}})
            .Share();
    tapping.Object().AddComponent<engine::Animator>(engine::AnimatorController::Playing(press));
    auto& tutorial = hand.Add<game::BasicTutorialHand>();
    tutorial.tweenHand = pulsing.Object();
    tutorial.animatedHand = tapping.Object();
    hand.Object().SetActive(false);
    return tutorial;
}

// What AddTrainingScreens passes on once the button is built: tap goes to the action canvas, hand
// to the skip button and the hints, hint to the hints alone. The first two are references to
// components in the scene, so the struct is for use while building and not for keeping.
struct TapParts {
    game::QuestTapButton& tap;
    game::BasicTutorialHand& hand;
    kit::Node hint;
};

/// The big button held to work, where the dig button is elsewhere, with the hint above it.
TapParts AddTapButton(kit::Node screen) {
    const auto place = regions::Add(screen, "Tap", regions::kDigButton);
    // Button, hand and hint all hang under this one holder, so a single switch takes them away
    // together when the station is left.
    const auto holder = kit::Group(place, "TapHolder").Stretch();
    const auto button = kit::RoundButton(holder, "TapButton", "strength", kOrange, 160).At(align::kCenter);
    kit::Text(button, "Caption", "HOLD", kit::kBody).At(align::kBottom, {0, -kit::kSmall});
    auto& tap = button.Add<game::QuestTapButton>();
    tap.button = *button;
    tap.eventTrigger = button.Add<engine::PointerRelay>();
    effects::Pulse(button, 1.4f);

    const auto hint = kit::Pill(holder, "HoldHint").Size(300, 56).At(align::kTop, {0, 84});
    kit::Text(hint, "Text", "Hold to train!", kit::kBody);
    // A second switch inside the holder: AddOnboardings gives the hint to playerWorkingToggle, and
    // it is seen only when the holder is on as well.
    hint.Object().SetActive(false);
    WhileAtStation(place, holder.Object());
    return {tap, AddHand(button), hint};
}

/// A yellow arrow over the first station's pad, bobbing.
engine::SceneObject& AddStationArrow(engine::Scene& scene) {
    // Two objects, so that the bobbing doesn't touch the arrow's own position: the clip moves the
    // inner one, which carries the mesh, and the outer one is handed out and switched.
    SceneObject& arrow = scene.Add("StationArrow");
    SceneObject& bob = arrow.AddChild("Bob");
    MeshBuilder mesh;
    mesh.Cone(0.32f, 0.5f, kYellow, 12).Turn(180).At(0, 0.5f, 0);
    mesh.Cylinder(0.13f, 0.55f, kYellow, 10).At(0, 1.0f, 0);
    auto& picture = bob.AddComponent<engine::MeshRenderer>();
    picture.mesh = mesh.Build("StationArrow");
    picture.castShadows = false;
    // Up by 0.4 in the first 0.4 s and down again in the next 0.4 s, ending where it began so that
    // the loop is smooth.
    const auto swing = AnimationClip("Bob", 0.8f, engine::Playback::Loop)
                           .Move("", {{0, {0, 0.6f, 0}}, {0.4f, {0, 1.0f, 0}, Ease::InOutSine}, {0.8f, {0, 0.6f, 0}}})
                           .Share();
    bob.AddComponent<engine::Animator>(engine::AnimatorController::Playing(swing));
    arrow.SetActive(false);
    return arrow;
}

// Needs yard.slots and yard.exit filled: front() on an empty vector is undefined, and exit is
// dereferenced for its transform.
void AddOnboardings(TrainingYardLevel& yard, const TapParts& tap) {
    SceneObject& root = yard.scene.Add("TrainingOnboarding");
    auto& work = root.AddComponent<game::DailyQuestWorkOnboardingHandler>();
    // This listener and the next read the station flag from opposite sides: the arrow's asks for
    // it to be absent, the working one for it to be held.
    work.showArrowListener = flags::AddListener(root, {Absent(kInUse), Absent("celebrating")});
    work.playerWorkingListener = flags::AddListener(root, {Held(kInUse)});
    work.playerWorkingToggle.objectToggles = {{{tap.hint.Object()}, {}}};
    work.arrowObject = AddStationArrow(yard.scene);
    work.basicTutorialHand = tap.hand;
    work.container = yard.slots.front();

    auto& exit = root.AddComponent<game::DailyQuestExitOnBoardingHandler>();
    exit.idleShowGroup = ArrowsTo("training_exit", yard.exit->GetTransform());
}

}  // namespace

// Both canvases must be set before this call, since dereferencing an empty optional is undefined.
void AddTrainingScreens(TrainingYardLevel& yard) {
    const kit::Node screen = *yard.canvas;
    const auto always = kit::Group(screen, "Work").Stretch();
    AddStamina(screen, always);
    // Built before the action canvas, the skip button and the hints, because each of them takes a
    // part of it.
    const TapParts tap = AddTapButton(screen);
    screen.Add<game::DailyQuestActionCanvas>().tapButton = tap.tap;
    training::AddStationExitButton(screen);
    training::AddStationSkipButton(screen, tap.hand.GetObject());
    training_reward_screen::Add(*yard.popups, {.upgradeIds = {"player_power", "player_speed", "player_capacity",
                                                              "player_stamina", "player_income"}});
    AddOnboardings(yard, tap);
}

}  // namespace content
