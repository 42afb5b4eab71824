#pragma once

#include <array>

#include "content/scenes/prison/floor_plan.h"

/// The hall that the infirmary and the gym share, as the camera sees it: +X is to the left, and +Z is towards the
/// viewer. The way out is in the back wall, the stands that hand out what is asked for stand against the right wall
/// with the bin after them, the money piles up on the left, and those who wait come and go through a passage in the
/// left wall. Each room's own plan adds what stands where its work is done.
namespace content::stand_hall_plan {

using engine::Vector3;

inline constexpr plan::View kView{50, 35, {0, 0.6f, 0}, {.fieldOfView = 40, .nearClip = 1, .farClip = 90}};

// The hall.
inline constexpr float kHalfWidth = 6.3f;
inline constexpr float kBackZ = -9.3f;
inline constexpr float kFrontZ = 11.1f;
/// What the camera looks at, from the back row's heads to those who wait.
inline constexpr Vector3 kViewCentre{0, 0, -3.2f};
inline constexpr Vector3 kExitDoor{-2.5f, 0, kBackZ};
inline constexpr Vector3 kExit = kExitDoor + Vector3(0, 0, 2.2f);

/// The stands, against the right wall.
inline constexpr std::array<Vector3, 3> kSources{{{-4.55f, 0, -3.0f}, {-4.55f, 0, -0.9f}, {-4.55f, 0, 1.2f}}};
/// For what nobody is asking for, so that full hands never keep the player from work. A little further from the wall
/// than the stands, so that the bin is seen whole on narrow screens.
inline constexpr Vector3 kBin{-4.3f, 0, 3.4f};

/// Where all the work pays, out of the ways between the work and the stands.
inline constexpr Vector3 kMoneyPile{4.1f, 0, 3.2f};
inline constexpr Vector3 kQuestSign{1.1f, 0.9f, 4.4f};

/// Those who wait come and go through a passage in the left wall, and appear out of sight under its roof.
inline constexpr float kPassageWidth = 1.8f;
inline constexpr Vector3 kPassageEnd{kHalfWidth + 2.6f, 0, 9.3f};

}  // namespace content::stand_hall_plan
