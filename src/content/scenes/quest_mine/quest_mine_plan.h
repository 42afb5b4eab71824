#pragma once

#include <array>

#include "content/scenes/prison/floor_plan.h"

/// Where everything in the quarry stands, as the camera sees it: +X is to the left, and +Z is towards the viewer.
///
///     | lamp       bulbs on a string         exit |
///     |          rock 2          rock 1           |
///     | rock 3                                    |
///     |      rock 6      rock 5        rock 4     |
///     | idle idle                 money           |
///     |[]============= cart =====================  tunnel
///     ~~~~~~~~~~~~~~~~~~~ rubble ~~~~~~~~~~~~~~~~~~
namespace content::quest_mine_plan {

using engine::Vector3;

inline constexpr plan::View kView{50, 29, {0, 0.6f, 0}, {.fieldOfView = 40, .nearClip = 1, .farClip = 90}};

// The cave.
inline constexpr float kHalfWidth = 5.6f;
inline constexpr float kBackZ = -9.3f;
inline constexpr float kFrontZ = 5.4f;
/// What the camera leans towards.
inline constexpr Vector3 kMiddle{0, 0, -2.2f};
inline constexpr Vector3 kExitDoor{-3.9f, 0, kBackZ};
inline constexpr Vector3 kExit = kExitDoor + Vector3(0, 0, 2.2f);

// The rocks. The first is the one that the tutorial points at, the nearest to the way in.
struct RockPlace {
    Vector3 position;
    /// Its worker stands to this side of it, facing it, so that the camera sees him swing.
    float workerSide;
};
inline constexpr int kRockCount = 6;
inline constexpr float kWorkerReach = 1.45f;
inline constexpr std::array<RockPlace, kRockCount> kRocks{{{{-1.3f, 0, -5.4f}, 1},
                                                           {{2.2f, 0, -6.1f}, 1},
                                                           {{4.2f, 0, -3.6f}, -1},
                                                           {{-3.8f, 0, -1.8f}, 1},
                                                           {{-0.2f, 0, -2.0f}, 1},
                                                           {{2.9f, 0, -0.6f}, 1}}};

/// Where a timed reward may stand: by the walls, and on the open floor between the rocks, clear of their workers'
/// places and of the rocks' dynamite slots.
inline constexpr std::array<Vector3, 4> kRewardPoints{
    {{4.7f, 0, -6.3f}, {2.2f, 0, -8.4f}, {0.9f, 0, -4.0f}, {-1.6f, 0, -0.3f}}};

// The cart runs on rails across the cave, and its user stands on the rocks' side of it.
inline constexpr float kRailZ = 2.7f;
inline constexpr Vector3 kCart{0.4f, 0, kRailZ};
inline constexpr float kCartReach = 1.3f;
inline constexpr Vector3 kMoneyPile{-2.7f, 0, 1.2f};

// The lamps: posts along the walls, each with its pool of light.
inline constexpr std::array<Vector3, 6> kLamps{
    {{4.9f, 0, -8.6f}, {-0.4f, 0, -8.7f}, {-5.0f, 0, -4.6f}, {5.0f, 0, -0.4f}, {-5.0f, 0, 2.0f}, {5.0f, 0, 4.4f}}};

// The gang comes in by the exit and waits by the left wall.
inline constexpr Vector3 kGangSpawn = kExit + Vector3(0.9f, 0, 0.4f);
inline constexpr std::array<Vector3, 2> kGangIdle{{{4.7f, 0, 1.6f}, {3.6f, 0, 1.7f}}};

}  // namespace content::quest_mine_plan
