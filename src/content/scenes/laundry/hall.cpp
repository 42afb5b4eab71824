// The laundry's floor, walls and dressing, and the roofs around it.

#include "content/art/palette.h"
#include "content/art/props/cell_props.h"
#include "content/art/props/laundry_props.h"
#include "content/art/props/nature_props.h"
#include "content/art/props/yard_props.h"
#include "content/characters/player.h"
#include "content/layers.h"
#include "content/scenes/laundry/laundry.h"
#include "content/scenes/laundry/laundry_plan.h"
#include "content/scenes/prison/building_site.h"
#include "content/scenes/room_shell.h"
#include "engine/navigation/nav_surface.h"

namespace content {
namespace {

using namespace laundry_plan;
using namespace palette;
using engine::Bounds;
using engine::SceneObject;

using namespace room_shell;
using Hall = Shell;

constexpr Colors kColors{kWall, kWallTrim, Color::Hex(0x7F8CA3)};
constexpr Size kSize{kHalfWidth, kBackZ, kFrontZ};

// Drains, puddles and queue marks are laid from 0.004 to 0.01 above the floor, so that they do not
// share its plane and flicker.
void AddFloor(Hall& hall) {
    // The colour goes by the tile's middle: at z 5 it is tile, at z 7 it is sand, with the change
    // at the desks' line of 5.95. Tiles off the checker are darkened to 0.92.
    PaintTiles(hall, kSize, [](Vector3 middle, bool checker) {
        const Color color = middle.z < kDeskZ ? kTile : kSand;
        return color.Shaded(checker ? 1 : 0.92f);
    });
    for (const float z : {-3.4f, 2.0f}) hall.ground.Add(*props::Drain()).At(0.4f, 0.005f, z);
    for (const Vector3& puddle : {Vector3(1.1f, 0.004f, -3.0f), Vector3(1.7f, 0.004f, -3.4f)}) {
        hall.ground.Disc(0.42f, kGlass, 12).Scale(1.4f, 1, 1).Turn(-90).At(puddle);
    }
    // The plan lists the washing queue alone; the mirror image makes the ironing one, just as
    // Service::At does for the customers.
    for (const Vector3& place : kQueue)
        hall.ground.Disc(0.36f, kCream, 14).Turn(-90).At(place).At(0, 0.01f, 0).MirrorX();
    // Four wide about x 8.3, the strip runs from the wall at 6.3 to 10.3, past the point at 8.9
    // where customers appear.
    hall.Paint({4, kPassageWidth}, kConcreteDark, {kHalfWidth + 2, 0, kPassageEnd.z}).MirrorX();
    PaintYard(hall, kSize);
}

// The gaps in the walls use the same passage end and width as the painted strip, so floor and
// opening stay in line.
void AddWalls(Hall& hall) {
    AddWallsWithPassages(hall, kSize, kColors, kPassageEnd, kPassageWidth);
    AddFrontWallAndRoofs(hall, kSize, kColors);
}

// The two rods meet at x -3.6 and make one pipe, which runs along the wall and drops to the floor
// before it reaches the exit door at x -5.
void DressBackWall(Hall& hall, SceneObject& root) {
    hall.Put(props::ClothesLine(7.4f), {0.4f, 3.3f, kBackZ + 0.25f});
    hall.solids.Rod({-3.6f, 1.75f, kBackZ + 0.1f}, {kHalfWidth, 1.75f, kBackZ + 0.1f}, 0.07f, kRust);
    hall.solids.Rod({-3.6f, 1.75f, kBackZ + 0.1f}, {-3.6f, 0, kBackZ + 0.1f}, 0.07f, kRust);
    AddExitDoor(hall, root, kExitDoor, kOrange, kOrange);
}

// The desks span x 1.9 to 6.3 on each side, and the hamper's bar spans -0.55 to 0.55. That leaves
// a gap of 1.35 on either side of the hamper, which the bars do not close; the customers' area
// begins on the same line.
void AddDesks(Hall& hall) {
    hall.Put(props::ServiceDesk(kDesk.Size(), kBlue), {kDesk.Center().x, 0, kDeskZ});
    hall.Put(props::ServiceDesk(kDesk.Size(), kPurple), {-kDesk.Center().x, 0, kDeskZ});
    hall.BarBothSides(kDesk);
    hall.Put(props::Hamper(), {kBasket.x, 0, kDeskZ});
    hall.Bar(Bounds::Around({kBasket.x, 0.4f, kDeskZ}, {1.1f, 0.8f, 1}));
}

// The floor reaches x 9.9 on both sides, one beyond the customers' spawn points, so that they
// start on ground. The customers' area runs from z 5.95 to 11.1, hence its middle of 8.525 and
// depth of 5.15.
void AddNavigation(SceneObject& root, LaundryLevel& laundry) {
    const float reach = kPassageEnd.x + 1;
    AddBoxCollider(root.AddChild("Floor"), {{-reach, -1, kBackZ}, {reach, 0, kFrontZ}});

    auto& queues = root.AddChild("CustomersOnly").AddComponent<engine::NavVolume>();
    queues.center = {0, 0, (kDeskZ + kFrontZ) / 2};
    queues.size = {2 * reach, 2, kFrontZ - kDeskZ};
    queues.area = kNoPlayerArea;
    laundry.scene.Add("Navigation").AddComponent<engine::NavSurface>().layers = layers::WalkableGeometry();
}

}  // namespace

// Finish takes the hall with all that the steps before it have put in, so new pieces belong above
// it.
void AddLaundryHall(LaundryLevel& laundry) {
    SceneObject& root = laundry.scene.Add("Hall");
    Hall hall{root};
    AddFloor(hall);
    AddWalls(hall);
    DressRoofs(hall, kSize, {-6.0f, 3.5f}, {-1.5f, 7.5f});
    DressBackWall(hall, root);
    AddDesks(hall);
    AddNavigation(root, laundry);

    Finish(hall, root, "Laundry", laundry.lights);
}

}  // namespace content
