#pragma once

#include <array>

#include "content/scenes/stand_hall_plan.h"

/// Where everything in the gym stands, in the hall of stand_hall_plan.h.
/// Nothing to work at stands in the top right corner, which the buttons down the right edge of the screen cover: only
/// the barbells and the squat cage.
///
///     |  bench 1   bench 2      exit     barbells    |
///     |                                  squat cage |
///     |  run 1  run 2   bag   pull-up   dumbbells   |
///     |                                 gloves      |
///     |  money                          water       |
///     |                                 bin         |
///     |  ============ railing                        |
///   -> queue queue queue queue queue   (vip)         |
///     ================ low front wall ===============
namespace content::gym_plan {

using namespace stand_hall_plan;

/// The machines, in the order in which they are sold; the first is there from the start.
enum class Machine { Bench, Treadmill, Bag, PullUp };
struct MachinePlace {
    Machine kind;
    Vector3 at;
};
inline constexpr int kMachineCount = 6;
inline constexpr std::array<MachinePlace, kMachineCount> kMachines{{{Machine::Bench, {4.0f, 0, -7.6f}},
                                                                    {Machine::Treadmill, {4.4f, 0, -2.4f}},
                                                                    {Machine::Bag, {0.4f, 0, -2.6f}},
                                                                    {Machine::PullUp, {-1.9f, 0, -2.6f}},
                                                                    {Machine::Bench, {1.2f, 0, -7.6f}},
                                                                    {Machine::Treadmill, {2.5f, 0, -2.4f}}}};

/// A squat cage for the look of it, between the door and the stands.
inline constexpr Vector3 kPowerRack{-5.2f, 0, -5.5f};

// The queue.
inline constexpr float kQueueZ = 6.6f;
/// Its head, nearest the machines; the rest stand behind towards the passage.
inline constexpr Vector3 kQueueHead{-1.4f, 0, kQueueZ};
inline constexpr float kQueueStep = 1.0f;
inline constexpr int kQueueSlots = 7;
/// Where a trainee who is called ahead of the queue would wait.
inline constexpr Vector3 kPriorityPlace{-3.4f, 0, kQueueZ};

}  // namespace content::gym_plan
