#pragma once

#include <array>

#include "content/scenes/stand_hall_plan.h"

/// Where everything in the infirmary stands, in the hall of stand_hall_plan.h.
/// The top right corner is left to the doctors' desk, as the buttons down the right edge of the screen cover it.
///
///     |  bed 1  |  bed 2     exit      desk  |
///     | cabinet                              |
///     | ====== bed 3 |  bed 4 ======   pills     |
///     |                                bandages  |
///     |  money                         water     |
///     |                                bin       |
///   -> chairs chairs chairs chairs    vip  vip    |
///     ================ low front wall ==============
namespace content::infirmary_plan {

using namespace stand_hall_plan;

// The beds: two rows, their heads to the back wall and to a low partition.
inline constexpr int kBedCount = 4;
/// Across, along, and the height of the mattress's top.
inline constexpr Vector3 kBedSize{1.0f, 2.1f, 0.45f};
/// The middle of each bed.
inline constexpr std::array<Vector3, kBedCount> kBeds{
    {{3.9f, 0, -8.05f}, {0.7f, 0, -8.05f}, {3.9f, 0, -2.35f}, {0.7f, 0, -2.35f}}};
/// The partition at the heads of the second row.
inline constexpr float kPartitionZ = -3.5f;
inline constexpr float kPartitionHeight = 1.2f;
/// From a bed's middle to halfway to the next.
inline constexpr float kCurtainX = 1.6f;
/// From a bed's middle to the middle of the strip from which it is wiped, between the doctor's place and the curtain.
inline constexpr float kCleanX = 1.45f;
/// From a bed's middle to where items are left at its foot.
inline constexpr float kFootZ = 1.75f;

// The doctors: at their desk, at the cabinet, and at the cabinet by the beds.
inline constexpr Vector3 kDesk{-4.8f, 0, -8.4f};
inline constexpr Vector3 kCabinet{5.55f, 0, -5.2f};

// The waiting room.
/// A row of chairs that face the camera, their backs to the beds. Patients take the one nearest their door first.
inline constexpr float kChairZ = 6.6f;
inline constexpr int kChairCount = 6;
inline constexpr Vector3 kChairs{2.8f, 0, kChairZ};
/// The VIPs' own armchairs, apart from the row.
inline constexpr std::array<float, 2> kVipChairX{{-2.3f, -3.5f}};
/// The VIPs are shown in by the door in the right wall.
inline constexpr Vector3 kVipDoor{-kHalfWidth - 2.6f, 0, 9.3f};

/// Where timed rewards may stand: on the open floor between the beds and the waiting room. The two at the back stand
/// wide apart, so that the board of a reward at the front rises between them and covers neither.
inline constexpr std::array<Vector3, 3> kRewardPoints{{{3.3f, 0, 0.8f}, {-2.2f, 0, 0.8f}, {0.5f, 0, 2.9f}}};
/// The patients' count: off the middle, where the front reward's board would stand over it.
inline constexpr Vector3 kPatientsSign{-1.6f, 0.9f, 4.6f};

// The gang.
inline constexpr Vector3 kGangSpawn = kExit + Vector3(0.9f, 0, 0.4f);
inline constexpr std::array<Vector3, 2> kGangIdle{{{-3.0f, 0, 3.2f}, {-1.8f, 0, 3.2f}}};

}  // namespace content::infirmary_plan
