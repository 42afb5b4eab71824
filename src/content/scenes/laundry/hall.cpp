// The laundry's floor, walls and dressing, and the roofs around it.

#include "content/art/icons.h"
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
#include "content/templates/swing_doors.h"
#include "engine/navigation/nav_surface.h"
#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "foundation/managers/light_manager.h"

namespace content {
namespace {

using namespace laundry_plan;
using namespace palette;
using engine::Bounds;
using engine::SceneObject;

constexpr float kBackWallHeight = 3.6f;
constexpr float kWingHeight = 2.3f;
constexpr float kDadoHeight = 1.1f;
constexpr float kCoping = 0.3f;
/// Further than any camera sees.
constexpr float kFar = 34;
constexpr Color kRoof = Color::Hex(0x7F8CA3);

/// The meshes are merged as they are put up.
struct Hall {
    SceneObject& obstacles;
    MeshBuilder ground, solids;

    MeshBuilder::Shape Block(const Bounds& box, Color color) { return solids.Box(box.Size(), color).At(box.Center()); }
    MeshBuilder::Shape Put(const engine::MeshPtr& mesh, Vector3 position, float yaw = 0) {
        return solids.Add(*mesh).Turn(0, yaw).At(position);
    }
    MeshBuilder::Shape Paint(Vector2 size, Color color, Vector3 position) {
        return ground.Rectangle(size.x, size.y, color).Turn(-90).At(position);
    }
    void Bar(const Bounds& box) { AddBoxCollider(obstacles.AddChild("Obstacle"), box); }
    void BarBothSides(const Bounds& box) {
        Bar(box);
        Bar({{-box.max.x, box.min.y, box.min.z}, {-box.min.x, box.max.y, box.max.z}});
    }
};

void AddFloor(Hall& hall) {
    constexpr int kColumns = 12, kRows = 20;
    constexpr Vector2 kTileSize{2 * kHalfWidth / kColumns, (kFrontZ - kBackZ) / kRows};
    for (int column = 0; column < kColumns; ++column) {
        for (int row = 0; row < kRows; ++row) {
            const Vector3 middle(-kHalfWidth + (column + 0.5f) * kTileSize.x, 0, kBackZ + (row + 0.5f) * kTileSize.y);
            const Color color = middle.z < kDeskZ ? kTile : kSand;
            hall.Paint(kTileSize, color.Shaded((column + row) % 2 == 0 ? 1 : 0.92f), middle);
        }
    }
    for (const float z : {-3.4f, 2.0f}) hall.ground.Add(*props::Drain()).At(0.4f, 0.005f, z);
    for (const Vector3& puddle : {Vector3(1.1f, 0.004f, -3.0f), Vector3(1.7f, 0.004f, -3.4f)}) {
        hall.ground.Disc(0.42f, kGlass, 12).Scale(1.4f, 1, 1).Turn(-90).At(puddle);
    }
    for (const Vector3& place : kQueue)
        hall.ground.Disc(0.36f, kCream, 14).Turn(-90).At(place).At(0, 0.01f, 0).MirrorX();
    hall.Paint({4, kPassageWidth}, kConcreteDark, {kHalfWidth + 2, 0, kPassageEnd.z}).MirrorX();

    // The yard before the building.
    hall.Paint({2 * kFar, 2.4f}, kConcrete, {0, 0, kFrontZ + 1.2f});
    hall.Paint({2 * kFar, kFar}, kGrass, {0, -0.01f, kFrontZ + kFar / 2});
}

/// Painted up to the dado, and on both sides of the hall.
void AddWall(Hall& hall, const Bounds& box) {
    hall.Block({box.min, {box.max.x, kDadoHeight, box.max.z}}, kWallTrim).Gradient(kWallTrim.Shaded(0.85f)).MirrorX();
    hall.Block({{box.min.x, kDadoHeight, box.min.z}, box.max}, kWall).MirrorX();
    hall.BarBothSides(box);
}

void AddWalls(Hall& hall) {
    const float passageMinZ = kPassageEnd.z - kPassageWidth / 2, passageMaxZ = kPassageEnd.z + kPassageWidth / 2;
    const float outerZ = kFrontZ + kCoping, thickX = kPassageEnd.x + 1;
    AddWall(hall, {{0, 0, kBackZ - 1}, {kFar, kBackWallHeight, kBackZ}});
    AddWall(hall, {{kHalfWidth, 0, kBackZ}, {thickX, kWingHeight, passageMinZ}});
    AddWall(hall, {{kHalfWidth, 0, passageMaxZ}, {kFar, kWingHeight, outerZ}});

    // The wall nearest the camera is cut down, so that it hides nobody.
    const Bounds front{{-kHalfWidth, 0, kFrontZ}, {kHalfWidth, 0.6f, outerZ}};
    hall.Block(front, kWallTrim);
    hall.Block({{-kHalfWidth, 0.6f, kFrontZ - 0.04f}, {kHalfWidth, 0.7f, outerZ + 0.04f}}, kWall);
    hall.Bar(front);

    const float wing = kWingHeight, back = kBackWallHeight;
    hall.Block({{kHalfWidth + kCoping, wing, kBackZ}, {kFar, wing + 0.05f, kFrontZ}}, kRoof).MirrorX();
    hall.Block({{kHalfWidth, wing, kBackZ}, {kHalfWidth + kCoping, wing + 0.18f, kFrontZ}}, kCream).MirrorX();
    hall.Block({{kHalfWidth, wing, kFrontZ}, {kFar, wing + 0.18f, outerZ}}, kCream).MirrorX();
    hall.Block({{-kFar, back, -kFar}, {kFar, back + 0.05f, kBackZ - kCoping}}, kRoof);
    hall.Block({{-kFar, back, kBackZ - kCoping}, {kFar, back + 0.18f, kBackZ}}, kCream);
}

void DressRoofs(Hall& hall) {
    for (const float z : {-6.0f, 3.5f}) hall.Put(props::AirConditioner(), {8.2f, kWingHeight, z}).MirrorX();
    for (const float z : {-1.5f, 7.5f}) hall.Put(props::Skylight(), {8.8f, kWingHeight, z}).MirrorX();
    hall.Put(props::RoofVent(), {-7, kBackWallHeight, kBackZ - 1.6f}).Repeat(5, {3.5f, 0, 0});
    hall.Put(props::Skylight(), {-6, kBackWallHeight, kBackZ - 4.5f}).Repeat(4, {4, 0, 0});
    hall.Put(props::LeafyTree(kLeaf, 1), {-9, 0, kFrontZ + 5}).Repeat(4, {6, 0, 0});
}

void DressBackWall(Hall& hall, SceneObject& root) {
    hall.Put(props::ClothesLine(7.4f), {0.4f, 3.3f, kBackZ + 0.25f});
    hall.solids.Rod({-3.6f, 1.75f, kBackZ + 0.1f}, {kHalfWidth, 1.75f, kBackZ + 0.1f}, 0.07f, kRust);
    hall.solids.Rod({-3.6f, 1.75f, kBackZ + 0.1f}, {-3.6f, 0, kBackZ + 0.1f}, 0.07f, kRust);

    hall.Put(props::DoorwayFrame(kOrange), kExitDoor);
    AddSwingDoors(root.AddChild("ExitDoors", kExitDoor), kOrange);
    hall.Bar(Bounds::Around(kExitDoor + engine::kUp, {2.2f, 2, 1}));
    SceneObject& sign = root.AddChild("ExitSign", kExitDoor + props::kDoorwaySign, {props::kDoorwaySignTilt, 180, 0});
    auto& picture = sign.AddComponent<engine::SpriteRenderer>();
    picture.sprite = icons::Get("pickaxe");
    sign.GetTransform().SetLocalScale(Vector3(0.9f * picture.sprite->pixelsPerUnit / picture.sprite->rect.Height()));
}

void AddDesks(Hall& hall) {
    hall.Put(props::ServiceDesk(kDesk.Size(), kBlue), {kDesk.Center().x, 0, kDeskZ});
    hall.Put(props::ServiceDesk(kDesk.Size(), kPurple), {-kDesk.Center().x, 0, kDeskZ});
    hall.BarBothSides(kDesk);
    hall.Put(props::Hamper(), {kBasket.x, 0, kDeskZ});
    hall.Bar(Bounds::Around({kBasket.x, 0.4f, kDeskZ}, {1.1f, 0.8f, 1}));
}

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

void AddLaundryHall(LaundryLevel& laundry) {
    SceneObject& root = laundry.scene.Add("Hall");
    Hall hall{root.AddChild("Obstacles")};
    hall.obstacles.AddComponent<engine::NavModifier>().overrideArea = true;
    AddFloor(hall);
    AddWalls(hall);
    DressRoofs(hall);
    DressBackWall(hall, root);
    AddDesks(hall);
    AddNavigation(root, laundry);

    auto& ground = root.AddChild("Ground").AddComponent<engine::MeshRenderer>();
    ground.mesh = hall.ground.Build("LaundryFloor");
    ground.castShadows = false;
    root.AddChild("Building").AddComponent<engine::MeshRenderer>().mesh = hall.solids.Build("LaundryHall");
    laundry.lights.light->GetTransform().SetEulerAngles(plan::kSunAngles);
}

}  // namespace content
