#include "content/templates/button_hints.h"

#include "engine/animation/animator.h"
#include "engine/ui/ui_component.h"
#include "firstplay/tutorials/remote_onboarding_item.h"
#include "foundation/states/remote_game_state_listener.h"
#include "presentation/effects/activity_effect.h"

namespace content {
namespace {

using engine::AnimationClip;
using engine::Ease;
using engine::Vector3;

/// The hand of the tutorials, tapping at the button from its left.
void AddTappingHand(kit::Node glow) {
    const auto hand = kit::Group(glow, "Hand").At(kit::align::kLeft, {-4, -26}).Size(0);
    const auto picture = kit::Icon(hand, "👆", 48);
    const auto tap =
        AnimationClip("Tap", 0.7f, engine::Playback::Loop)
            .Scale("",
                   {{0, Vector3(1.1f)}, {0.25f, Vector3(0.85f), Ease::InQuad}, {0.7f, Vector3(1.1f), Ease::OutQuad}})
            .Share();
    picture.Object().AddComponent<engine::Animator>(engine::AnimatorController::Playing(tap));
}

/// How long the reason stays before it fades, leaving the hand alone: it lies over the counters under the button.
constexpr float kReasonRead = 5, kReasonFade = 0.5f;

/// The reason, to the left of the hand and under the button, over the row of counters there, which are drawn before
/// it; it lets their taps through. Lower down it would come under the quest card, which is drawn after it.
void AddReason(kit::Node glow, std::string reason) {
    const auto tip = kit::Group(glow, "Tip");
    // Darker than the usual pill, as the counters' own words lie under it.
    const auto pill = kit::Picture(tip, "Reason", shapes::Pill(), palette::kInk.WithAlpha(0.92f))
                          .Size(264, 44)
                          .At(kit::align::kBottomRight, {-88, -52});
    pill.Add<engine::CanvasGroup>().SetBlocksTouches(false);
    kit::Text(pill, "Words", std::move(reason), 22).Stretch({10, 4, 10, 4});

    constexpr engine::FloatProperty kOpacity{
        [](engine::SceneObject& object) { return object.GetComponent<engine::CanvasGroup>()->Alpha(); },
        [](engine::SceneObject& object, float alpha) { object.GetComponent<engine::CanvasGroup>()->SetAlpha(alpha); }};
    constexpr float kGone = kReasonRead + kReasonFade;
    // Played anew each time the light comes on.
    const auto read = AnimationClip("Read", kGone)
                          .Float("Reason", kOpacity, {{0, 1}, {kReasonRead, 1}, {kGone, 0, Ease::InQuad}})
                          .Activate("Reason", {{0, true}, {kGone, false}})
                          .Share();
    tip.Object().AddComponent<engine::Animator>(engine::AnimatorController::Playing(read));
}

}  // namespace

void AddButtonHint(kit::Node button, std::string id, std::string reason) {
    const auto root = kit::Group(button, "Hint");
    auto& hint = root.Add<game::ButtonClickOnboardingListener>();
    hint.id = std::move(id);
    hint.button = button.Object().GetComponent<engine::Button>();
    hint.activityListener = root.Add<game::RemoteGameStateListener>();

    const auto glow = kit::Group(root, "Glow");
    const auto ring = kit::Picture(glow, "Ring", shapes::Ring(), palette::kYellow).Stretch(-12);
    const auto beat =
        AnimationClip("Beat", 0.9f, engine::Playback::Loop)
            .Scale("", {{0, Vector3(1)}, {0.3f, Vector3(1.12f), Ease::OutQuad}, {0.9f, Vector3(1), Ease::InOutSine}})
            .Share();
    ring.Object().AddComponent<engine::Animator>(engine::AnimatorController::Playing(beat));
    AddTappingHand(glow);
    if (!reason.empty()) AddReason(glow, std::move(reason));
    glow.Object().SetActive(false);

    auto& light = root.Add<game::ActivityEffect>();
    light.objectToggle = game::ObjectToggle({glow}, {});
    hint.activityEffect = light;
}

}  // namespace content
