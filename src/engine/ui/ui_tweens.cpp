#include "engine/ui/ui_tweens.h"

#include "engine/ui/image.h"
#include "engine/world/transform.h"

namespace engine::tween {
namespace {

template <class T>
Tween FadeAlpha(T& target, float alpha, float seconds) {
    return Float(&target, std::bind_front(&T::Alpha, &target), std::bind_front(&T::SetAlpha, &target), alpha, seconds);
}

Tween RectVector(Ref<UiRect> rect, Vector2 (UiRect::*get)() const, void (UiRect::*set)(Vector2), Vector2 to,
                 float seconds) {
    return Vector(
        &rect->GetTransform(), [=] { return (*rect.*get)(); }, [=](Vector2 value) { (*rect.*set)(value); }, to,
        seconds);
}

Tween AnchoredAxis(Ref<UiRect> rect, int axis, float to, float seconds) {
    const auto set = [=](float value) {
        Vector2 position = rect->AnchoredPosition();
        position[axis] = value;
        rect->SetAnchoredPosition(position);
    };
    return Float(
        &rect->GetTransform(), [=] { return rect->AnchoredPosition()[axis]; }, set, to, seconds);
}

}  // namespace

Tween Fade(Graphic& graphic, float alpha, float seconds) { return FadeAlpha(graphic, alpha, seconds); }
Tween Fade(CanvasGroup& group, float alpha, float seconds) { return FadeAlpha(group, alpha, seconds); }

Tween Tint(Graphic& graphic, Color to, float seconds) {
    return Tint(&graphic, std::bind_front(&Graphic::GetColor, &graphic), std::bind_front(&Graphic::SetColor, &graphic),
                to, seconds);
}

Tween FillAmount(Image& image, float to, float seconds) {
    return Float(&image, std::bind_front(&Image::FillAmount, &image), std::bind_front(&Image::SetFillAmount, &image),
                 to, seconds);
}

Tween AnchoredMove(UiRect& rect, Vector2 to, float seconds) {
    return RectVector(rect, &UiRect::AnchoredPosition, &UiRect::SetAnchoredPosition, to, seconds);
}

Tween AnchoredMoveX(UiRect& rect, float to, float seconds) { return AnchoredAxis(rect, 0, to, seconds); }
Tween AnchoredMoveY(UiRect& rect, float to, float seconds) { return AnchoredAxis(rect, 1, to, seconds); }

Tween SizeDelta(UiRect& rect, Vector2 to, float seconds) {
    return RectVector(rect, &UiRect::SizeDelta, &UiRect::SetSizeDelta, to, seconds);
}

}  // namespace engine::tween
