#pragma once

#include <string_view>
#include <vector>

#include "engine/core/ref.h"
#include "engine/math/shapes.h"

namespace engine {
class Camera;
class Graphic;
class Transform;
class UiRect;
}  // namespace engine

namespace support {

/// What the interface lays over the world during play, in shares of the screen from its lower left: the bars and
/// panels along the top, the quest card where it shows and its offer to skip, each button shown down either side, and
/// the strip kept for the banner ad, whether or not an ad fills it now.
std::vector<engine::Rect> HudCover();

/// The graphic of any canvas that is seen over that point of the screen, if one is; one nearly clear does not count.
engine::Ref<engine::Graphic> CoverAt(engine::Vector2 screenPoint);

/// Where an element of the interface lies on screen, in pixels.
engine::Rect ScreenRectOf(const engine::UiRect& rect);

/// Whether two rectangles share some area; touching edges do not count.
bool Overlap(const engine::Rect& a, const engine::Rect& b);

/// The first transform of that name in the tree under `root`, `root` itself included, searching depth first.
engine::Ref<engine::Transform> FindBelow(const engine::Transform& root, std::string_view name);

/// Whether a point of the world is seen on screen, clear of all of `cover`.
bool IsInTheOpen(const engine::Camera& camera, engine::Vector3 point, const std::vector<engine::Rect>& cover);

}  // namespace support
