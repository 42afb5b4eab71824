#pragma once

#include "engine/tween/tween.h"

namespace engine {

class CanvasGroup;
class Graphic;
class Image;
class UiRect;

namespace tween {

Tween Fade(Graphic& graphic, float alpha, float seconds);
Tween Fade(CanvasGroup& group, float alpha, float seconds);
Tween Tint(Graphic& graphic, Color to, float seconds);
Tween FillAmount(Image& image, float to, float seconds);

// The target of these is the rectangle's transform, as for every other move.
Tween AnchoredMove(UiRect& rect, Vector2 to, float seconds);
Tween AnchoredMoveX(UiRect& rect, float to, float seconds);
Tween AnchoredMoveY(UiRect& rect, float to, float seconds);
Tween SizeDelta(UiRect& rect, Vector2 to, float seconds);

}  // namespace tween
}  // namespace engine
