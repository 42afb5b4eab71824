// The gym's floor, walls and dressing, and the roofs around it.

#include "content/art/palette.h"
#include "content/art/props/cell_props.h"
#include "content/art/props/gym_props.h"
#include "content/art/props/yard_props.h"
#include "content/layers.h"
#include "content/scenes/gym/gym.h"
#include "content/scenes/gym/gym_plan.h"
#include "content/scenes/infirmary/ward_props.h"
#include "content/scenes/prison/building_site.h"
#include "content/scenes/room_shell.h"
#include "engine/navigation/nav_surface.h"
#include "engine/physics/collider.h"

namespace content {
namespace {

using namespace gym_plan;
using namespace palette;
using engine::Bounds;
using engine::SceneObject;

using namespace room_shell;
using Hall = Shell;

/// A sports hall: warm brick-red walls over a navy dado, on a floor of maple boards with a court's lines, and rubber
/// where the queue waits.
constexpr Color kGymWall = Color::Hex(0xE9D8C4);
constexpr Color kGymTrim = Color::Hex(0x34507A);
constexpr Color kBoard = Color::Hex(0xD9A86A);
constexpr Color kBoardDark = Color::Hex(0xC99558);
constexpr Color kRubberFloor = Color::Hex(0xA7B6C4);
constexpr Colors kColors{kGymWall, kGymTrim, Color::Hex(0x8A6A5A)};
constexpr Size kSize{kHalfWidth, kBackZ, kFrontZ};

void AddFloor(Hall& hall) {
    PaintTiles(hall, kSize, [](Vector3 middle, bool checker) {
        if (middle.z > kQueueZ - 1.3f) return kRubberFloor.Shaded(checker ? 1 : 0.93f);
        return checker ? kBoard : kBoardDark;
    });
    // The court's lines: a centre circle between the machines and the queue, and a line along the queue.
    hall.Paint({2 * kHalfWidth - 0.6f, 0.12f}, kWhite, {0, 0.004f, kQueueZ - 1.3f});
    hall.Paint({2 * kHalfWidth - 0.6f, 0.12f}, kWhite, {0, 0.004f, -5.0f});
    hall.Paint({0.16f, 5.2f}, kRed.Shaded(0.9f), {-0.9f - 1.8f, 0.004f, 2.6f});
    hall.Paint({2.4f, 1.5f}, kYellow.Shaded(0.95f), {kPriorityPlace.x, 0.003f, kQueueZ});
    hall.Paint({2.2f, 1.3f}, kRubberFloor.Shaded(1.12f), {kPriorityPlace.x, 0.005f, kQueueZ});
    hall.Paint({4, kPassageWidth}, kConcreteDark, {kHalfWidth + 2, 0, kPassageEnd.z}).MirrorX();
    PaintYard(hall, kSize);
}

void AddWalls(Hall& hall) {
    AddWallsWithPassages(hall, kSize, kColors, kPassageEnd, kPassageWidth);
    AddFrontWallAndRoofs(hall, kSize, kColors);
}

void DressBackWall(Hall& hall, SceneObject& root) {
    // Mirrors behind the benches, a poster and a barred window, and the plates by the door.
    hall.Put(props::WallMirror(2.4f), {2.6f, 1.75f, kBackZ});
    hall.Put(props::StrengthPoster(), {0.0f, 1.7f, kBackZ});
    hall.Put(props::BarredWindow(), {5.4f, 1.9f, kBackZ + 0.05f});
    hall.Put(props::PlateTree(), {-4.6f, 0, kBackZ + 0.6f});
    hall.Bar(Bounds::Around({-4.6f, 0.5f, kBackZ + 0.6f}, {0.7f, 1, 0.7f}));
    hall.Put(props::Kettlebells(), {-4.6f, 0, kBackZ + 1.7f}, 90);
    AddExitDoor(hall, root, kExitDoor, kGymTrim, kRed);
}

/// Mats under the machines, a bench along the left wall, and plants in the corners.
void DressFloor(Hall& hall) {
    for (const MachinePlace& machine : kMachines) {
        const Vector3 mat = machine.kind == Machine::Bench ? Vector3(2.0f, 0, 2.6f) : Vector3(1.9f, 0, 2.8f);
        hall.Put(props::GymMat(mat.x, mat.z), machine.at + Vector3(0, 0, 0.35f));
    }
    hall.Put(props::Bench(), {5.75f, 0, 1.2f}, -90);
    hall.Bar(Bounds::Around({5.75f, 0.3f, 1.2f}, {0.6f, 0.6f, 1.8f}));
    hall.Put(ward::PottedPlant(), {5.75f, 0, 4.4f});
    hall.Put(ward::PottedPlant(), {-5.75f, 0, 4.4f});
}

void AddNavigation(SceneObject& root, GymLevel& gym) {
    const float reach = kPassageEnd.x + 1;
    AddBoxCollider(root.AddChild("Floor"), {{-reach, -1, kBackZ}, {reach, 0, kFrontZ}});
    gym.scene.Add("Navigation").AddComponent<engine::NavSurface>().layers = layers::WalkableGeometry();
}

}  // namespace

void AddGymHall(GymLevel& gym) {
    SceneObject& root = gym.scene.Add("Hall");
    Hall hall{root};
    AddFloor(hall);
    AddWalls(hall);
    DressRoofs(hall, kSize, {-6.0f, 3.5f}, {-1.5f, 7.5f});
    DressBackWall(hall, root);
    DressFloor(hall);
    AddNavigation(root, gym);

    Finish(hall, root, "Gym", gym.lights);
}

}  // namespace content
