/*
 * Puts up the building of a work room by adding boxes and props to the two mesh builders of a
 * shared Shell, while plain box colliders go under its obstacles. Sides are described at positive
 * X and mirrored across X = 0. Finish turns the builders into renderers, so everything meant for
 * the merged meshes must be added before it. BuildPassageHall runs this sequence for a hall with
 * side passages; tiles, yard and exit door are left to its `furnish` callback.
 */
#include "content/scenes/room_shell.h"

#include <algorithm>
#include <string>

#include "content/art/icons.h"
#include "content/art/palette.h"
#include "content/art/props/cell_props.h"
#include "content/art/props/nature_props.h"
#include "content/art/props/yard_props.h"
#include "content/layers.h"
#include "content/scenes/level.h"
#include "content/scenes/prison/building_site.h"
#include "content/scenes/prison/floor_plan.h"
#include "content/templates/swing_doors.h"
#include "engine/navigation/nav_surface.h"
#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "foundation/managers/light_manager.h"

namespace content::room_shell {

using namespace palette;
using engine::SceneObject;

Shell::Shell(SceneObject& root) : obstacles(root.AddChild("Obstacles")) {
    obstacles.AddComponent<engine::NavModifier>().overrideArea = true;
}

void Shell::Bar(const Bounds& box) { AddBoxCollider(obstacles.AddChild("Obstacle"), box); }

void Shell::BarBothSides(const Bounds& box) {
    Bar(box);
    // The ends on X trade places as they change sign, which keeps min below max: a box from 5 to 7
    // gives one from -7 to -5.
    Bar({{-box.max.x, box.min.y, box.min.z}, {-box.min.x, box.max.y, box.max.z}});
}

void PaintTiles(Shell& shell, const Size& size, Color (*tile)(Vector3 middle, bool checker)) {
    constexpr int kColumns = 12, kRows = 20;
    // The count of tiles is fixed and their size follows the room, so they need not be square.
    // With a halfWidth of 6 a tile is 1 wide, and the first column's middle is at -5.5.
    const Vector2 tileSize{2 * size.halfWidth / kColumns, (size.frontZ - size.backZ) / kRows};
    for (int column = 0; column < kColumns; ++column) {
        for (int row = 0; row < kRows; ++row) {
            const Vector3 middle(-size.halfWidth + (column + 0.5f) * tileSize.x, 0,
                                 size.backZ + (row + 0.5f) * tileSize.y);
            shell.Paint(tileSize, tile(middle, (column + row) % 2 == 0), middle);
        }
    }
}

void PaintYard(Shell& shell, const Size& size) {
    shell.Paint({2 * kFar, 2.4f}, kConcrete, {0, 0, size.frontZ + 1.2f});
    // The grass also starts at the front wall, beneath the concrete, and lies 0.01 lower so that
    // the two surfaces don't flicker through each other.
    shell.Paint({2 * kFar, kFar}, kGrass, {0, -0.01f, size.frontZ + kFar / 2});
}

void AddWall(Shell& shell, const Bounds& box, const Colors& colors, bool bothSides) {
    // The box has to start below kDadoHeight. A wall from 0 to 2.3 gets trim up to 1.1 and wall
    // colour from there to 2.3, while one that ends below the dado is all trim.
    MeshBuilder::Shape dado =
        shell.Block({box.min, {box.max.x, std::min(kDadoHeight, box.max.y), box.max.z}}, colors.trim);
    dado.Gradient(colors.trim.Shaded(0.85f));
    if (bothSides) dado.MirrorX();
    if (box.max.y > kDadoHeight) {
        MeshBuilder::Shape upper = shell.Block({{box.min.x, kDadoHeight, box.min.z}, box.max}, colors.wall);
        if (bothSides) upper.MirrorX();
    }
    if (bothSides) {
        // One collider covers the full height, both painted parts together.
        shell.BarBothSides(box);
    } else {
        shell.Bar(box);
    }
}

void AddWallsWithPassages(Shell& shell, const Size& size, const Colors& colors, Vector3 passageEnd,
                          float passageWidth) {
    // The gap left between the two side walls is the passage: centred on Z 2 with a width of 3, it
    // runs from 0.5 to 3.5. `passageEnd` must lie at positive X, beyond halfWidth.
    const float passageMinZ = passageEnd.z - passageWidth / 2, passageMaxZ = passageEnd.z + passageWidth / 2;
    const float outerZ = size.frontZ + kCoping, thickX = passageEnd.x + 1;
    // This half starts at X = 0 and meets its mirror image there, which makes one unbroken back
    // wall.
    AddWall(shell, {{0, 0, size.backZ - 1}, {kFar, kBackWallHeight, size.backZ}}, colors, true);
    AddWall(shell, {{size.halfWidth, 0, size.backZ}, {thickX, kWingHeight, passageMinZ}}, colors, true);
    AddWall(shell, {{size.halfWidth, 0, passageMaxZ}, {kFar, kWingHeight, outerZ}}, colors, true);
}

void AddFrontWallAndRoofs(Shell& shell, const Size& size, const Colors& colors) {
    const float halfWidth = size.halfWidth, backZ = size.backZ, frontZ = size.frontZ;
    const float outerZ = frontZ + kCoping;
    const Bounds front{{-halfWidth, 0, frontZ}, {halfWidth, 0.6f, outerZ}};
    shell.Block(front, colors.trim);
    shell.Block({{-halfWidth, 0.6f, frontZ - 0.04f}, {halfWidth, 0.7f, outerZ + 0.04f}}, colors.wall);
    // Only the low block stops people; the thin cap, which overhangs it by 0.04, is just for show.
    shell.Bar(front);

    const float wing = kWingHeight, back = kBackWallHeight;
    // Each roof begins where its coping ends, so their tops never overlap. The copings rise 0.18
    // above the walls and the roofs 0.05, which leaves a raised cream edge.
    shell.Block({{halfWidth + kCoping, wing, backZ}, {kFar, wing + 0.05f, frontZ}}, colors.roof).MirrorX();
    shell.Block({{halfWidth, wing, backZ}, {halfWidth + kCoping, wing + 0.18f, frontZ}}, kCream).MirrorX();
    shell.Block({{halfWidth, wing, frontZ}, {kFar, wing + 0.18f, outerZ}}, kCream).MirrorX();
    shell.Block({{-kFar, back, -kFar}, {kFar, back + 0.05f, backZ - kCoping}}, colors.roof);
    shell.Block({{-kFar, back, backZ - kCoping}, {kFar, back + 0.18f, backZ}}, kCream);
}

void DressRoofs(Shell& shell, const Size& size, std::array<float, 2> conditionersZ, std::array<float, 2> skylightsZ) {
    // The X positions are fixed at 8.2 and 8.8, so the hall's walls must stand nearer the middle
    // than that for these to land on the wings' roofs.
    for (const float z : conditionersZ) shell.Put(props::AirConditioner(), {8.2f, kWingHeight, z}).MirrorX();
    for (const float z : skylightsZ) shell.Put(props::Skylight(), {8.8f, kWingHeight, z}).MirrorX();
    shell.Put(props::RoofVent(), {-7, kBackWallHeight, size.backZ - 1.6f}).Repeat(5, {3.5f, 0, 0});
    shell.Put(props::Skylight(), {-6, kBackWallHeight, size.backZ - 4.5f}).Repeat(4, {4, 0, 0});
    shell.Put(props::LeafyTree(kLeaf, 1), {-9, 0, size.frontZ + 5}).Repeat(4, {6, 0, 0});
}

void AddExitDoor(Shell& shell, SceneObject& root, Vector3 door, Color frame, Color doors) {
    shell.Put(props::DoorwayFrame(frame), door);
    AddSwingDoors(root.AddChild("ExitDoors", door), doors);
    // The doorway itself is barred, so walkers are stopped in front of the doors.
    shell.Bar(Bounds::Around(door + engine::kUp, {2.2f, 2, 1}));
    SceneObject& sign = root.AddChild("ExitSign", door + props::kDoorwaySign, {props::kDoorwaySignTilt, 180, 0});
    auto& picture = sign.AddComponent<engine::SpriteRenderer>();
    picture.sprite = icons::Get("pickaxe");
    // A sprite's own height is its pixels divided by pixelsPerUnit, so this scale makes the sign
    // 0.9 high at any resolution: 256 pixels at 100 per unit need about 0.35.
    sign.GetTransform().SetLocalScale(Vector3(0.9f * picture.sprite->pixelsPerUnit / picture.sprite->rect.Height()));
}

void Finish(Shell& shell, SceneObject& root, std::string_view name, game::LightManager& lights) {
    auto& ground = root.AddChild("Ground").AddComponent<engine::MeshRenderer>();
    ground.mesh = shell.ground.Build(std::string(name) + "Floor");
    ground.castShadows = false;
    root.AddChild("Building").AddComponent<engine::MeshRenderer>().mesh =
        shell.solids.Build(std::string(name) + "Hall");
    lights.light->GetTransform().SetEulerAngles(plan::kSunAngles);
}

void BuildPassageHall(Level& level, const PassageHall& hall,
                      const std::function<void(Shell& shell, SceneObject& root)>& furnish) {
    SceneObject& root = level.scene.Add("Hall");
    Shell shell{root};
    AddWallsWithPassages(shell, hall.size, hall.colors, hall.passageEnd, hall.passageWidth);
    AddFrontWallAndRoofs(shell, hall.size, hall.colors);
    DressRoofs(shell, hall.size, {-6.0f, 3.5f}, {-1.5f, 7.5f});
    // This must come before Finish, or what the callback paints and puts up would miss the merged
    // meshes. An empty function would throw here.
    furnish(shell, root);

    // The same X at which the wall behind the passage ends, so the floor carries on 1 past each
    // passage's end. Its top is at 0, level with the tiles.
    const float reach = hall.passageEnd.x + 1;
    AddBoxCollider(root.AddChild("Floor"), {{-reach, -1, hall.size.backZ}, {reach, 0, hall.size.frontZ}});
    level.scene.Add("Navigation").AddComponent<engine::NavSurface>().layers = layers::WalkableGeometry();
    Finish(shell, root, hall.name, level.lights);
}

}  // namespace content::room_shell
