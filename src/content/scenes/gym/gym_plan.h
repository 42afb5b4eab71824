#pragma once

#include <array>

#include "content/scenes/prison/floor_plan.h"

/// Where everything in the gym stands, as the camera sees it: +X is to the left, and +Z is towards the viewer.
/// The top right corner is left clear, as the buttons down the right edge of the screen cover it.
///
///     |  bench 1   bench 2      exit               |
///     |                                            |
///     |  run 1  run 2   bag   pull-up   dumbbells  |
///     |                                 gloves     |
///     |  money                          water      |
///     |                                 bin        |
///   -> queue queue queue queue queue   (vip)        |
///     ================ low front wall ==============
namespace content::gym_plan {

using engine::Vector3;

inline constexpr plan::View kView{50, 35, {0, 0.6f, 0}, {.fieldOfView = 40, .nearClip = 1, .farClip = 90}};

// The hall.
inline constexpr float kHalfWidth = 6.3f;
inline constexpr float kBackZ = -9.3f;
inline constexpr float kFrontZ = 11.1f;
/// What the camera looks at, from the benches to the queue.
inline constexpr Vector3 kViewCentre{0, 0, -3.2f};
inline constexpr Vector3 kExitDoor{-2.5f, 0, kBackZ};
inline constexpr Vector3 kExit = kExitDoor + Vector3(0, 0, 2.2f);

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

// The equipment, against the right wall: dumbbells, gloves and water.
inline constexpr std::array<Vector3, 3> kSources{{{-4.55f, 0, -3.0f}, {-4.55f, 0, -0.9f}, {-4.55f, 0, 1.2f}}};

/// A squat cage for the look of it, between the door and the stands.
inline constexpr Vector3 kPowerRack{-5.2f, 0, -5.5f};

/// For what nobody is asking for, so that full hands never keep the player from the machines.
inline constexpr Vector3 kBin{-4.3f, 0, 3.4f};

/// Where all the machines pay, out of the ways between the machines and the stands.
inline constexpr Vector3 kMoneyPile{4.1f, 0, 3.2f};
inline constexpr Vector3 kQuestSign{1.1f, 0.9f, 4.4f};

// The queue.
inline constexpr float kQueueZ = 6.6f;
/// Its head, nearest the machines; the rest stand behind towards the passage.
inline constexpr Vector3 kQueueHead{-1.4f, 0, kQueueZ};
inline constexpr float kQueueStep = 1.0f;
inline constexpr int kQueueSlots = 7;
/// Where a trainee who is called ahead of the queue would wait.
inline constexpr Vector3 kPriorityPlace{-3.4f, 0, kQueueZ};
/// Trainees come and go through a passage in the left wall, and appear out of sight under its roof.
inline constexpr float kPassageWidth = 1.8f;
inline constexpr Vector3 kPassageEnd{kHalfWidth + 2.6f, 0, 9.3f};

}  // namespace content::gym_plan
