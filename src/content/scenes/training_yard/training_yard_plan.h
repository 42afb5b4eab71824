#pragma once

#include <array>

#include "content/scenes/prison/floor_plan.h"
#include "content/templates/training_stations.h"

/// Where everything in the training yard stands, as the camera sees it: +X is to the left, and +Z is towards the
/// viewer. Everybody walks on the deck, a wooden platform raised over the yard's grass; the stations stand in a row
/// along its back, each with its pad in front of it.
///
///     ======= fence, watchtower, trees =======
///     |  [tyre]      [bag]       [curls]   |
///     |   pad         pad          pad     |
///     |                                    |
///     |  way out          player           |
///     ========== steps down to the gate ====
namespace content::training_yard_plan {

using engine::Vector3;

/// The deck's top, over the grass: the row of stations is lifted onto it.
inline constexpr float kDeckHeight = training::kLiftHeight;
inline constexpr float kHalfWidth = 4.8f;
inline constexpr float kBackZ = -3.9f;
inline constexpr float kFrontZ = 3.4f;

/// Where the row of stations stands, on the grass under the deck: the middle one's origin. The others are
/// kSlotSpacing to either side. The row's lift puts them on the deck.
inline constexpr Vector3 kRow{0, 0, -2.2f};
inline constexpr float kSlotSpacing = 3.1f;
inline constexpr std::array<float, training::kSlotCount> kSlotX{{kSlotSpacing, 0, -kSlotSpacing}};

/// The way out, at the top of the steps, and where the player comes in: beside it, off the pad.
inline constexpr Vector3 kExit{3.1f, kDeckHeight, 2.2f};
inline constexpr Vector3 kArrival{-0.2f, kDeckHeight, 1.6f};

/// The whole deck is seen at once, from the stations' tops to the steps, between the bars at the top of the screen
/// and the buttons at its foot; the camera stays over it wherever the player goes.
inline constexpr plan::View kView{50, 31, {0, 0.4f, 0}, {.fieldOfView = 40, .nearClip = 1, .farClip = 90}};
inline constexpr Vector3 kViewCentre{-0.7f, kDeckHeight, -0.6f};

/// The close view at a station: in front of him and above, looking down at his work.
inline constexpr Vector3 kWorkOffset{0, 3.9f, 8.0f};
inline constexpr Vector3 kWorkAim{0, 1.7f, 0};
/// While he celebrates: close, and lower.
inline constexpr Vector3 kCelebrationOffset{0, 2.2f, 5.2f};

}  // namespace content::training_yard_plan
