#pragma once

#include <array>

#include "content/scenes/prison/floor_plan.h"

/// Where everything in the canteen stands, as the camera sees it: +X is to the left, and +Z is towards the viewer.
///
///     | exit  sandwich  apple   hot dog   soup    |
///     |        (the kitchen, behind the counter)   |
///     |  ___  ========== serving counter ========= |
///     | <- out      <- the line <- <- <- <-   in <-
///     |  desk 1   money   money   desk 2           |
///     |  desk 3   money   money   desk 4           |
///     |       plate cleaner        trash bin       |
///     ================ low front wall ==============
namespace content::canteen_plan {

using engine::Vector3;

inline constexpr plan::View kView{50, 32, {0, 0.6f, 0}, {.fieldOfView = 40, .nearClip = 1, .farClip = 90}};

// The hall.
inline constexpr float kHalfWidth = 6.3f;
inline constexpr float kBackZ = -9.3f;
inline constexpr float kFrontZ = 11.1f;
/// What the camera leans towards.
inline constexpr Vector3 kMiddle{0, 0, 0.5f};
inline constexpr Vector3 kExitDoor{-5.0f, 0, kBackZ};
inline constexpr Vector3 kExit = kExitDoor + Vector3(0, 0, 2.2f);

// The kitchen: a station against the back wall behind each counter, in the order in which the line passes them.
inline constexpr int kFoodCount = 4;
inline constexpr std::array<float, kFoodCount> kFoodX{{5.0f, 2.5f, 0.0f, -2.5f}};
inline constexpr float kStationZ = -8.3f;
/// Where the cook stands at a station.
inline constexpr float kStationUserZ = -6.6f;

// The serving line.
inline constexpr float kCounterZ = -3.4f;
inline constexpr float kCounterHeight = 0.95f;
inline constexpr engine::Bounds kCounter{{-3.7f, 0, kCounterZ - 0.45f},
                                         {kHalfWidth, kCounterHeight, kCounterZ + 0.45f}};
/// Where the cook stands to put food on the counter.
inline constexpr float kCounterUserZ = -4.7f;
/// Diners walk in single file along it, from the passage on the left to its end on the right.
inline constexpr float kLineZ = -2.15f;
inline constexpr float kPassageWidth = 1.8f;
inline constexpr Vector3 kLineStart{kHalfWidth + 2.6f, 0, kLineZ};
inline constexpr Vector3 kLineEnd{-4.2f, 0, kLineZ};
/// Diners leave through a passage in the right wall.
inline constexpr Vector3 kDinersExit{-kHalfWidth - 2.6f, 0, 4.8f};

// The dining hall: desks of four seats, two on each bench.
inline constexpr int kDeskCount = 4;
/// The first desk is nearest to the end of the line.
inline constexpr std::array<Vector3, kDeskCount> kDesks{
    {{-3.2f, 0, 2.0f}, {3.2f, 0, 2.0f}, {-3.2f, 0, 7.2f}, {3.2f, 0, 7.2f}}};
inline constexpr engine::Vector2 kTableSize{2.8f, 1.0f};
inline constexpr float kTableHeight = 0.78f;
/// From a desk's middle to a seat's, along the table and across it.
inline constexpr float kSeatAlong = 0.7f;
inline constexpr float kSeatAcross = 0.78f;
/// From a desk's middle to where one stands behind a diner's back to clear the place.
inline constexpr float kAisleAcross = 1.55f;
/// The money mat lies beyond the table's inner end, by the middle aisle.
inline constexpr float kMoneyAlong = 2.25f;

/// Its user stands between it and the low front wall, facing it.
inline constexpr Vector3 kPlateCleaner{0, 0, 9.75f};
inline constexpr Vector3 kTrashBin{4.6f, 0, 10.1f};
inline constexpr Vector3 kQuestSign{4.9f, 0.9f, 4.6f};

// The gang.
inline constexpr Vector3 kGangSpawn = kExit + Vector3(0.9f, 0, 0.4f);
inline constexpr Vector3 kGangIdle{-5.2f, 0, -4.8f};
inline constexpr Vector3 kGangAway{-5.3f, 0, -6.0f};

}  // namespace content::canteen_plan
