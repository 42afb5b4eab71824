#include "content/templates/button_hints.h"

#include "engine/animation/animator.h"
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
    if (!reason.empty()) {
        // Clear of the row of counters under the button.
        const auto pill = kit::Pill(glow, "Reason").Size(264, 44).At(kit::align::kBottomRight, {-60, -104});
        kit::Text(pill, "Words", std::move(reason), 22).Stretch({10, 4, 10, 4});
    }
    glow.Object().SetActive(false);

    auto& light = root.Add<game::ActivityEffect>();
    light.objectToggle = game::ObjectToggle({glow}, {});
    hint.activityEffect = light;
}

}  // namespace content
