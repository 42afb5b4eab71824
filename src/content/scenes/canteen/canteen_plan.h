#pragma once

#include <array>

#include "content/art/props/canteen_props.h"
#include "content/scenes/prison/floor_plan.h"

/// Where everything in the canteen stands, as the camera sees it: +X is to the left, and +Z is towards the viewer.
///
///     | exit  sandwich  apple   hot dog   soup    |
///     |        (the kitchen, behind the counter)   |
///     |  ___  ========== serving counter ========= |
///     | <- out      <- the line <- <- <- <-   in <-
///     | money desk 1        money   desk 2           |
///     | money desk 3        money   desk 4           |
///     |       plate cleaner        trash bin       |
///     ================ low front wall ==============
namespace content::canteen_plan {

using engine::Vector3;

/// Low and far enough that the whole room, from the stations' hoods to the bin, lies between the bars and buttons along
/// the top and the banner along the bottom.
inline constexpr plan::View kView{38, 38, {0, 0.6f, 0}, {.fieldOfView = 40, .nearClip = 1, .farClip = 90}};

// The hall.
inline constexpr float kHalfWidth = 6.3f;
inline constexpr float kBackZ = -9.3f;
inline constexpr float kFrontZ = 10.3f;
/// What the camera leans towards: it goes a sixth of the way from there with the player.
inline constexpr Vector3 kMiddle{0, 0, 0.2f};
inline constexpr int kMiddleWeight = 5;
/// From the point between the two to what the camera looks at.
inline constexpr Vector3 kFocusOffset{0, 0, -1.5f};
inline constexpr Vector3 kExitDoor{-5.0f, 0, kBackZ};
inline constexpr Vector3 kExit = kExitDoor + Vector3(0, 0, 2.2f);

/// The foot of the menu on the kitchen's back wall, above the hoods, right of the middle: the quest's offer to skip
/// hangs over the wall's left half.
inline constexpr Vector3 kMenuBoard{-1.25f, 2.3f, kBackZ + 0.02f};

// The kitchen: a station against the back wall behind each counter, in the order in which the line passes them.
inline constexpr int kFoodCount = 4;
inline constexpr std::array<float, kFoodCount> kFoodX{{5.0f, 2.5f, 0.0f, -2.5f}};
inline constexpr float kStationZ = -8.3f;
/// Where the cook stands at a station.
inline constexpr float kStationUserZ = -6.6f;

// The serving line.
inline constexpr float kCounterZ = -3.4f;
inline constexpr engine::Bounds kCounter{{-3.7f, 0, kCounterZ - props::kCounterDepth / 2},
                                         {kHalfWidth, props::kCounterHeight, kCounterZ + props::kCounterDepth / 2}};
/// Where the cook stands to put food on the counter.
inline constexpr float kCounterUserZ = -4.7f;
/// Diners walk in single file along it, from the passage on the left to its end on the right.
inline constexpr float kLineZ = -2.15f;
inline constexpr float kPassageWidth = 1.8f;
inline constexpr Vector3 kLineStart{kHalfWidth + 2.6f, 0, kLineZ};
/// Still before the counter, so that diners who wait there leave the way into the kitchen free.
inline constexpr Vector3 kLineEnd{-3.3f, 0, kLineZ};
/// Diners leave through a passage in the right wall.
inline constexpr Vector3 kDinersExit{-kHalfWidth - 2.6f, 0, 3.85f};

// The dining hall: desks of four seats, two on each bench.
inline constexpr int kDeskCount = 4;
/// The first desk is nearest to the end of the line.
inline constexpr std::array<Vector3, kDeskCount> kDesks{
    {{-3.0f, 0, 1.8f}, {3.0f, 0, 1.8f}, {-3.0f, 0, 5.9f}, {3.0f, 0, 5.9f}}};
/// From a seat to where one stands behind the diner's back to clear his place.
inline constexpr float kBehindSeat = 0.75f;
/// The money mat lies beyond the table's end on the side of the kitchen's way in.
inline constexpr float kMoneyAlong = 1.95f;

/// Where a timed reward may stand: the open aisle between the desks, and the front corner away from the bin, all off
/// the diners' way.
inline constexpr std::array<Vector3, 3> kRewardPoints{{{0, 0, 0.2f}, {0, 0, 4.0f}, {-4.6f, 0, 8.6f}}};

/// The machine, whose user stands between it and the low front wall.
inline constexpr Vector3 kPlateCleaner{0, 0, 8.3f};
/// Where one stands to empty one's hands, with the bin behind, away from the side wall that the camera's edge is near.
inline constexpr Vector3 kTrashBin{4.6f, 0, 9.2f};
/// Over the end of the counter, where diners finish their orders.
inline constexpr Vector3 kQuestSign{-3.2f, 0.85f, kCounterZ + 0.5f};

}  // namespace content::canteen_plan
