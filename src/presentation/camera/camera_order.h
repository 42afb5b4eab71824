/*
 * Ranks the virtual cameras: the live one with the highest priority is shown.
 */
#pragma once

#include "prison/player/room_part_type.h"

/// The priorities of virtual cameras.
namespace game::CameraOrder {

inline constexpr int Default = 30;
inline constexpr int CustomCameraOrder = 40;
inline constexpr int CelebrateCameraOrder = 50;
inline constexpr int MiningCameraOrder = 60;
inline constexpr int DollyTrack = 60;
inline constexpr int Fighting = 70;
inline constexpr int Onboarding = 100;

// A Room ties with CelebrateCameraOrder and a Mine beats it by one; any other part gets 0, which
// is below Default.
constexpr int RoomCameraOrder(RoomPartType type) {
    if (type == RoomPartType::Room) return 50;
    return type == RoomPartType::Mine ? 51 : 0;
}

}  // namespace game::CameraOrder
