// The gym's floor, walls and dressing, and the roofs around it.

#include "content/art/palette.h"
#include "content/art/props/cell_props.h"
#include "content/art/props/gym_props.h"
#include "content/art/props/yard_props.h"
#include "content/scenes/gym/gym.h"
#include "content/scenes/gym/gym_plan.h"
#include "content/scenes/infirmary/ward_props.h"
#include "content/scenes/room_shell.h"

namespace content {
namespace {

using namespace gym_plan;
using namespace palette;
using engine::Bounds;
using engine::SceneObject;

using namespace room_shell;
using Hall = Shell;

/// A prison's weight room: cream walls over a navy dado, a floor of blue rubber tiles with the lines of its lanes, and
/// grey rubber where the queue waits behind a railing.
constexpr Color kGymWall = Color::Hex(0xE9D8C4);
constexpr Color kGymTrim = Color::Hex(0x34507A);
constexpr Color kRubberTile = Color::Hex(0x5E8DBE);
constexpr Color kRubberTileDark = Color::Hex(0x5480B0);
constexpr Color kRubberFloor = Color::Hex(0xA7B6C4);
constexpr Colors kColors{kGymWall, kGymTrim, Color::Hex(0x8A6A5A)};
constexpr Size kSize{kHalfWidth, kBackZ, kFrontZ};
/// The railing before the queue runs from the left wall to a little short of the queue's head, who walks round it.
constexpr float kRailingZ = kQueueZ - 1.0f;
constexpr float kRailingEnd = kQueueHead.x + 1.7f;
/// High on the back wall, clear of the mirror and the door's sign.
constexpr float kWindowHeight = 2.95f;
constexpr float kLampHeight = 3.2f;

void AddFloor(Hall& hall) {
    PaintTiles(hall, kSize, [](Vector3 middle, bool checker) {
        if (middle.z > kRailingZ) return kRubberFloor.Shaded(checker ? 1 : 0.93f);
        return checker ? kRubberTile : kRubberTileDark;
    });
    // Lines along the rows of machines and before the railing, and the way from the stands to the machines.
    hall.Paint({2 * kHalfWidth - 0.6f, 0.12f}, kWhite, {0, 0.004f, kRailingZ - 0.3f});
    hall.Paint({2 * kHalfWidth - 0.6f, 0.12f}, kWhite, {0, 0.004f, -5.0f});
    hall.Paint({0.16f, 5.2f}, kYellow, {-0.9f - 1.8f, 0.004f, 2.6f});
    hall.Paint({2.4f, 1.5f}, kYellow.Shaded(0.95f), {kPriorityPlace.x, 0.003f, kQueueZ});
    hall.Paint({2.2f, 1.3f}, kRubberFloor.Shaded(1.12f), {kPriorityPlace.x, 0.005f, kQueueZ});
    hall.Paint({4, kPassageWidth}, kConcreteDark, {kHalfWidth + 2, 0, kPassageEnd.z}).MirrorX();
    PaintYard(hall, kSize);
}

void DressBackWall(Hall& hall, SceneObject& root) {
    // A row of barred windows up high with caged lamps between them; mirrors behind the benches, a poster and the
    // clock; the barbells and plates by the door.
    for (const float x : {5.3f, 0.2f, -5.0f}) hall.Put(props::BarredWindow(), {x, kWindowHeight, kBackZ + 0.05f});
    for (const float x : {3.9f, 1.3f, -1.3f, -3.8f}) hall.Put(props::CagedLamp(), {x, kLampHeight, kBackZ});
    hall.Put(props::WallMirror(2.4f), {2.6f, 1.75f, kBackZ});
    hall.Put(props::StrengthPoster(), {-0.7f, 1.6f, kBackZ});
    hall.Put(props::WallClock(), {0.55f, 2.2f, kBackZ});
    hall.Put(props::BarbellRack(), {-4.7f, 0, kBackZ});
    hall.Bar(Bounds::Around({-4.7f, 0.75f, kBackZ + 0.25f}, {1.9f, 1.5f, 0.5f}));
    hall.Put(props::PlateTree(), {-5.75f, 0, kBackZ + 1.2f});
    hall.Bar(Bounds::Around({-5.75f, 0.5f, kBackZ + 1.2f}, {0.7f, 1, 0.7f}));
    hall.Put(props::Kettlebells(), {-4.6f, 0, kBackZ + 1.9f}, 90);
    AddExitDoor(hall, root, kExitDoor, kGymTrim, kRed);
}

/// Wall bars and a lamp along the left wall, and another lamp over the stands on the right.
void DressSideWalls(Hall& hall) {
    for (const float z : {-5.9f, -4.85f, -3.8f}) hall.Put(props::WallBars(), {kHalfWidth, 0, z}, -90);
    hall.Bar({{kHalfWidth - 0.2f, 0, -6.45f}, {kHalfWidth, 2.3f, -3.25f}});
    hall.Put(props::CagedLamp(), {kHalfWidth, 2.0f, -0.6f}, -90);
    hall.Put(props::CagedLamp(), {-kHalfWidth, 2.0f, -1.95f}, 90);
}

/// Mats under the machines, the railing before the queue, a bench along the left wall, a squat cage, and plants in the
/// corners.
void DressFloor(Hall& hall) {
    for (const MachinePlace& machine : kMachines) {
        const Vector3 mat = machine.kind == Machine::Bench ? Vector3(2.0f, 0, 2.6f) : Vector3(1.9f, 0, 2.8f);
        hall.Put(props::GymMat(mat.x, mat.z), machine.at + Vector3(0, 0, 0.35f));
    }
    const float railing = kHalfWidth - 0.1f - kRailingEnd;
    hall.Put(props::Railing(railing), {kRailingEnd + railing / 2, 0, kRailingZ});
    hall.Bar(Bounds::Around({kRailingEnd + railing / 2, 0.5f, kRailingZ}, {railing, 1, 0.2f}));
    hall.Put(props::Bench(), {5.75f, 0, 1.2f}, -90);
    hall.Bar(Bounds::Around({5.75f, 0.3f, 1.2f}, {0.6f, 0.6f, 1.8f}));
    hall.Put(ward::PottedPlant(), {5.75f, 0, 4.4f});
    hall.Put(ward::PottedPlant(), {-5.75f, 0, 4.4f});
    // A squat cage out of the ways from the door to the stands.
    hall.Put(props::PowerRack(), kPowerRack, -90);
    hall.Bar(Bounds::Around(kPowerRack + Vector3(0, 1.1f, 0), {1.2f, 2.2f, 1.3f}));
}

}  // namespace

void AddGymHall(GymLevel& gym) {
    BuildPassageHall(gym, {"Gym", kSize, kColors, kPassageEnd, kPassageWidth}, [](Hall& hall, SceneObject& root) {
        AddFloor(hall);
        DressBackWall(hall, root);
        DressSideWalls(hall);
        DressFloor(hall);
    });
}

}  // namespace content
