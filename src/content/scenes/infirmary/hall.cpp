// The infirmary's floor, walls and dressing, and the roofs around it.

#include "content/art/icons.h"
#include "content/art/palette.h"
#include "content/art/props/cell_props.h"
#include "content/art/props/infirmary_props.h"
#include "content/art/props/nature_props.h"
#include "content/art/props/yard_props.h"
#include "content/characters/player.h"
#include "content/layers.h"
#include "content/scenes/infirmary/infirmary.h"
#include "content/scenes/infirmary/infirmary_plan.h"
#include "content/scenes/infirmary/ward_props.h"
#include "content/scenes/prison/building_site.h"
#include "content/templates/swing_doors.h"
#include "engine/navigation/nav_surface.h"
#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "foundation/managers/light_manager.h"

namespace content {
namespace {

using namespace infirmary_plan;
using namespace palette;
using engine::Bounds;
using engine::SceneObject;

constexpr float kBackWallHeight = 3.6f;
constexpr float kWingHeight = 2.3f;
constexpr float kDadoHeight = 1.1f;
constexpr float kCoping = 0.3f;
/// Further than any camera sees.
constexpr float kFar = 34;
constexpr Color kRoof = Color::Hex(0x7F9A99);
/// Hospital greens: a pale wall over a painted dado, on a floor of white and mint tiles.
constexpr Color kWardWall = Color::Hex(0xE6F0E8);
constexpr Color kWardTrim = Color::Hex(0x6FA597);
constexpr Color kWardTile = Color::Hex(0xF1F4F1);
constexpr Color kMintTile = Color::Hex(0xBFDCCF);
constexpr Color kWaitingFloor = Color::Hex(0xC9C2B4);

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
            const bool checker = (column + row) % 2 == 0;
            const Color color = middle.z > kChairZ - 1.4f ? kWaitingFloor.Shaded(checker ? 1 : 0.94f)
                                                          : (checker ? kWardTile : kMintTile);
            hall.Paint(kTileSize, color, middle);
        }
    }
    hall.ground.Add(*props::Drain()).At(-3.1f, 0.005f, -2.3f);
    // A red line leads from the waiting room to the ward, and a yellow box keeps the VIPs' corner.
    hall.Paint({0.16f, 6.2f}, kRed.Shaded(0.9f), {-0.9f, 0.004f, 2.6f});
    hall.Paint({2.8f, 1.6f}, kYellow.Shaded(0.95f), {(kVipChairX[0] + kVipChairX[1]) / 2, 0.003f, kChairZ});
    hall.Paint({2.6f, 1.4f}, kWaitingFloor.Shaded(1.08f), {(kVipChairX[0] + kVipChairX[1]) / 2, 0.005f, kChairZ});
    hall.Paint({4, kPassageWidth}, kConcreteDark, {kHalfWidth + 2, 0, kPassageEnd.z}).MirrorX();

    // The yard before the building.
    hall.Paint({2 * kFar, 2.4f}, kConcrete, {0, 0, kFrontZ + 1.2f});
    hall.Paint({2 * kFar, kFar}, kGrass, {0, -0.01f, kFrontZ + kFar / 2});
}

/// Painted up to the dado, and on both sides of the hall.
void AddWall(Hall& hall, const Bounds& box) {
    hall.Block({box.min, {box.max.x, kDadoHeight, box.max.z}}, kWardTrim).Gradient(kWardTrim.Shaded(0.85f)).MirrorX();
    hall.Block({{box.min.x, kDadoHeight, box.min.z}, box.max}, kWardWall).MirrorX();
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
    hall.Block(front, kWardTrim);
    hall.Block({{-kHalfWidth, 0.6f, kFrontZ - 0.04f}, {kHalfWidth, 0.7f, outerZ + 0.04f}}, kWardWall);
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
    // A lit red cross over the beds, a barred window between them, and the doctors' things by their desk.
    hall.Put(props::RedCrossSign(), {2.3f, 2.35f, kBackZ});
    hall.Put(props::BarredWindow(), {5.4f, 1.9f, kBackZ + 0.05f});
    hall.Put(props::EyeChart(), {-0.95f, 1.25f, kBackZ});
    hall.Put(props::XRayBox(), {0.05f, 1.35f, kBackZ});
    hall.Put(props::WallCabinet(), {kDesk.x, 1.55f, kBackZ});

    hall.Put(props::DoorwayFrame(kTeal), kExitDoor);
    AddSwingDoors(root.AddChild("ExitDoors", kExitDoor), kTeal);
    hall.Bar(Bounds::Around(kExitDoor + engine::kUp, {2.2f, 2, 1}));
    SceneObject& sign = root.AddChild("ExitSign", kExitDoor + props::kDoorwaySign, {props::kDoorwaySignTilt, 180, 0});
    auto& picture = sign.AddComponent<engine::SpriteRenderer>();
    picture.sprite = icons::Get("pickaxe");
    sign.GetTransform().SetLocalScale(Vector3(0.9f * picture.sprite->pixelsPerUnit / picture.sprite->rect.Height()));
}

/// Curtains round the beds, drips and monitors at their heads, the partition of the second row, and the doctors'
/// things.
void DressWard(Hall& hall) {
    const float partitionX = kBeds[0].x + kCurtainX + 0.1f;
    const Bounds partition{{kBeds[1].x - kCurtainX - 0.1f, 0, kPartitionZ - 0.12f},
                           {partitionX, kPartitionHeight, kPartitionZ}};
    hall.Block(partition, kWardTrim).Gradient(kWardTrim.Shaded(0.8f));
    hall.Block({{partition.min.x - 0.04f, kPartitionHeight, partition.min.z - 0.03f},
                {partition.max.x + 0.04f, kPartitionHeight + 0.06f, partition.max.z + 0.03f}},
               kCream);
    hall.Bar(partition);

    for (const Vector3& bed : kBeds) {
        hall.Put(props::BedCurtains(), bed);
        hall.Put(props::DripStand(), bed + Vector3(0.75f, 0, -0.95f));
        hall.Put(props::HeartMonitor(), bed + Vector3(-0.85f, 0, -0.9f), 90);
    }
    hall.Put(props::MedicineShelf(), kCabinet, -90);
    hall.Bar(Bounds::Around(kCabinet + Vector3(0.05f, 1, 0), {0.55f, 2, 1.6f}));
    hall.Put(ward::DoctorsDesk(), kDesk);
    hall.Bar(Bounds::Around(kDesk + Vector3(0, 0.4f, 0), {1.7f, 0.8f, 0.8f}));
    hall.Put(ward::Scales(), {5.75f, 0, -0.4f}, -90);
    hall.Put(ward::PottedPlant(), {5.75f, 0, 1.5f});
    hall.Put(ward::PottedPlant(), {-5.75f, 0, 4.4f});
}

void DressWaitingRoom(Hall& hall) {
    hall.Put(props::WaitingChairs(kChairCount), kChairs);
    hall.Bar(Bounds::Around(kChairs + Vector3(0, 0.3f, -0.35f), {kChairCount * props::kWaitingChairPitch, 0.6f, 0.2f}));
    hall.Put(props::FoldingScreen(), {-5.4f, 0, 5.3f}, 70);
    for (const float x : kVipChairX) {
        hall.Put(ward::Armchair(kRed), {x, 0, kChairZ});
        hall.Bar(Bounds::Around({x, 0.45f, kChairZ - 0.38f}, {0.9f, 0.9f, 0.2f}));
    }
}

void AddNavigation(SceneObject& root, InfirmaryLevel& infirmary) {
    const float reach = kPassageEnd.x + 1;
    AddBoxCollider(root.AddChild("Floor"), {{-reach, -1, kBackZ}, {reach, 0, kFrontZ}});
    infirmary.scene.Add("Navigation").AddComponent<engine::NavSurface>().layers = layers::WalkableGeometry();
}

}  // namespace

void AddInfirmaryHall(InfirmaryLevel& infirmary) {
    SceneObject& root = infirmary.scene.Add("Hall");
    Hall hall{root.AddChild("Obstacles")};
    hall.obstacles.AddComponent<engine::NavModifier>().overrideArea = true;
    AddFloor(hall);
    AddWalls(hall);
    DressRoofs(hall);
    DressBackWall(hall, root);
    DressWard(hall);
    DressWaitingRoom(hall);
    AddNavigation(root, infirmary);

    auto& ground = root.AddChild("Ground").AddComponent<engine::MeshRenderer>();
    ground.mesh = hall.ground.Build("InfirmaryFloor");
    ground.castShadows = false;
    root.AddChild("Building").AddComponent<engine::MeshRenderer>().mesh = hall.solids.Build("InfirmaryHall");
    infirmary.lights.light->GetTransform().SetEulerAngles(plan::kSunAngles);
}

}  // namespace content
