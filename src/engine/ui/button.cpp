/*
 * Turns pointer events into clicks and a pressed state, and shows that state, with a spring back
 * after release, by changing only the drawing context.
 */
#include "engine/ui/button.h"

#include "engine/core/time.h"
#include "engine/tween/ease.h"
#include "engine/ui/image.h"

namespace engine {
namespace {

constexpr float kSpringBackSeconds = 0.2f;
constexpr float kPressedShade = 0.88f;

}  // namespace

Ref<Image> Button::GetImage() const { return GetComponent<Image>(); }

void Button::OnPointerClick(const PointerEvent&) {
    if (IsUsable()) onClick.Raise();
}

void Button::Affect(UiContext& context) const {
    context.grey |= greysOut && !(Enabled() && Interactable());
    const float depth = PressDepth();
    if (depth == 0) return;

    const float scale = LerpUnclamped(1, pressedScale, depth);
    const Vector3 center = GetRect().WorldCenter();
    // Scales about the center: center * (1 - scale) + center * scale is the center again, so it
    // stays in place.
    context.worldToCanvas *= Compose(center * (1 - scale), kIdentity, Vector3(scale));
    context.tint = context.tint.Shaded(Lerp(1, kPressedShade, depth));
}

void Button::SetPressed(bool pressed) {
    if (_pressed && !pressed) _releasedAt = Time::RealNow();
    _pressed = pressed;
}

float Button::PressDepth() const {
    if (_pressed) return 1;
    const auto sprung = static_cast<float>(Time::RealNow() - _releasedAt) / kSpringBackSeconds;
    // OutBack passes 1 before it settles, so the depth dips below zero and the button briefly
    // grows past its size; this needs the unclamped lerp in Affect.
    return sprung >= 1 ? 0 : 1 - Evaluate(Ease::OutBack, sprung, 3);
}

}  // namespace engine
