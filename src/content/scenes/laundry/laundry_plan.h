#pragma once

#include <array>

#include "content/scenes/prison/floor_plan.h"

/// Where everything in the laundry stands, as the camera sees it: +X is to the left, and +Z is towards the viewer.
///
///     | chute  washer 1   washer 2   exit |
///     | washer 3            ironing table |
///     | bin  hire           ironing table |
///     | money counter basket counter money|
///     ======  queue           queue  ======
namespace content::laundry_plan {

using engine::Vector3;

/// Far enough that the whole hall, from the washers along the back to the customers at the counters, lies between the
/// bars and buttons along the top and the banner along the bottom.
inline constexpr plan::View kView{50, 36, {0, 0.6f, 0}, {.fieldOfView = 40, .nearClip = 1, .farClip = 90}};

// The hall.
inline constexpr float kHalfWidth = 6.3f;
inline constexpr float kBackZ = -9.3f;
inline constexpr float kFrontZ = 11.1f;
/// What the camera leans towards: it goes a sixth of the way from there with the player, and only in depth.
inline constexpr Vector3 kMiddle{0, 0, -1.5f};
inline constexpr int kMiddleWeight = 5;
/// From the point between the two to what the camera looks at: a little towards the ironing side, which lies under the
/// buttons down the side of the screen.
inline constexpr Vector3 kFocusOffset{-0.3f, 0, -1};
inline constexpr Vector3 kExitDoor{-5.0f, 0, kBackZ};
inline constexpr Vector3 kExit = kExitDoor + Vector3(0, 0, 2.2f);

// The machines.
inline constexpr Vector3 kChute{5.25f, 0, -8.2f};
inline constexpr std::array<Vector3, 3> kWashers{{{3.2f, 0, -8.2f}, {-0.7f, 0, -8.2f}, {5.2f, 0, -2.9f}}};
inline constexpr std::array<Vector3, 2> kIroners{{{-3.4f, 0, -3.2f}, {-3.4f, 0, 0.3f}}};
inline constexpr Vector3 kBin{4.5f, 0, 2.3f};
inline constexpr Vector3 kHire{2.2f, 0, 1.9f};
/// Where a claimed gold washer stands, its zones before it like the washers'.
inline constexpr Vector3 kGoldMachine{1.4f, 0, -4.6f};
/// Where a timed reward may stand: on the open floor, clear of the zones and the ways between them (the floor by the
/// ironers is on the way to their output). Of the room's four standing rewards, one waits its turn when all are out.
inline constexpr std::array<Vector3, 3> kRewardPoints{{{0.8f, 0, -1.0f}, {-0.9f, 0, 2.2f}, {2.9f, 0, 0.1f}}};

// The counters. These are the washing side's places; the ironing side is their mirror image.
inline constexpr float kDeskZ = 5.95f;
inline constexpr engine::Bounds kDesk{{1.9f, 0, kDeskZ - 0.45f}, {kHalfWidth, 0.8f, kDeskZ + 0.45f}};
inline constexpr Vector3 kCounter{2.8f, 0, 4.6f};
inline constexpr Vector3 kMoneyPile{5.1f, 0, 4.5f};
/// In from the wall far enough that the view holds all of it, with room around: the camera leans to the ironing side.
inline constexpr Vector3 kQuestSign{3.85f, 0.9f, kDeskZ + 0.9f};
inline constexpr Vector3 kBasket{0, 0, 4.6f};
/// The first is served.
inline constexpr std::array<Vector3, 5> kQueue{
    {{2.8f, 0, 7.1f}, {2.8f, 0, 8.5f}, {3.75f, 0, 8.5f}, {4.7f, 0, 8.5f}, {5.65f, 0, 8.5f}}};
/// Customers come and go through a passage in the side wall, and appear out of sight under its roof.
inline constexpr float kPassageWidth = 1.8f;
inline constexpr Vector3 kPassageEnd{kHalfWidth + 2.6f, 0, 9.9f};

}  // namespace content::laundry_plan
