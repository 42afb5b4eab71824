// The canteen's floor, walls, serving counter and dressing, and the roofs around it.

#include "content/art/icons.h"
#include "content/art/palette.h"
#include "content/art/props/canteen_props.h"
#include "content/art/props/cell_props.h"
#include "content/art/props/nature_props.h"
#include "content/art/props/yard_props.h"
#include "content/characters/player.h"
#include "content/layers.h"
#include "content/scenes/canteen/canteen.h"
#include "content/scenes/canteen/canteen_plan.h"
#include "content/scenes/prison/building_site.h"
#include "content/templates/swing_doors.h"
#include "engine/navigation/nav_surface.h"
#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "foundation/managers/light_manager.h"

namespace content {
namespace {

using namespace canteen_plan;
using namespace palette;
using engine::Bounds;
using engine::SceneObject;

constexpr float kBackWallHeight = 3.6f;
constexpr float kWingHeight = 2.3f;
constexpr float kDadoHeight = 1.1f;
constexpr float kCoping = 0.3f;
/// Further than any camera sees.
constexpr float kFar = 34;
constexpr Color kRoof = Color::Hex(0x8C7F73);
/// Warm walls for a room where people eat.
constexpr Color kCanteenWall = Color::Hex(0xF2DDB6);
constexpr Color kCanteenTrim = Color::Hex(0xC9774A);
constexpr Color kKitchenTile = Color::Hex(0xE8EEF0);
constexpr Color kHallTile = Color::Hex(0xD9B98C);
constexpr Color kWarmDaylight = Color::Hex(0xFFE6C4);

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
};

void AddFloor(Hall& hall) {
    constexpr int kColumns = 12, kRows = 20;
    constexpr Vector2 kTileSize{2 * kHalfWidth / kColumns, (kFrontZ - kBackZ) / kRows};
    for (int column = 0; column < kColumns; ++column) {
        for (int row = 0; row < kRows; ++row) {
            const Vector3 middle(-kHalfWidth + (column + 0.5f) * kTileSize.x, 0, kBackZ + (row + 0.5f) * kTileSize.y);
            const bool isKitchen = middle.z < kCounterZ && middle.x > kCounter.min.x - 0.5f;
            const Color color = isKitchen ? kKitchenTile : kHallTile;
            hall.Paint(kTileSize, color.Shaded((column + row) % 2 == 0 ? 1 : 0.9f), middle);
        }
    }
    hall.ground.Add(*props::Drain()).At(1.2f, 0.005f, -5.6f);
    // The lane of the line, and the passages at both ends of the diners' way.
    hall.Paint({kLineStart.x - kLineEnd.x, 1.2f}, kCream.Shaded(0.92f),
               {(kLineStart.x + kLineEnd.x) / 2, 0.004f, kLineZ});
    hall.Paint({4, kPassageWidth}, kConcreteDark, {kHalfWidth + 2, 0, kLineZ});
    hall.Paint({4, kPassageWidth}, kConcreteDark, {-kHalfWidth - 2, 0, kDinersExit.z});

    // The yard before the building.
    hall.Paint({2 * kFar, 2.4f}, kConcrete, {0, 0, kFrontZ + 1.2f});
    hall.Paint({2 * kFar, kFar}, kGrass, {0, -0.01f, kFrontZ + kFar / 2});
}

/// Tiled up to the dado.
void AddWall(Hall& hall, const Bounds& box) {
    hall.Block({box.min, {box.max.x, std::min(kDadoHeight, box.max.y), box.max.z}}, kCanteenTrim)
        .Gradient(kCanteenTrim.Shaded(0.85f));
    if (box.max.y > kDadoHeight) hall.Block({{box.min.x, kDadoHeight, box.min.z}, box.max}, kCanteenWall);
    hall.Bar(box);
}

/// A side wall from the back to the front, with a passage centred on `passageZ`.
void AddSideWall(Hall& hall, float side, float passageZ) {
    const float minZ = passageZ - kPassageWidth / 2, maxZ = passageZ + kPassageWidth / 2;
    const float outerZ = kFrontZ + kCoping, thickX = kHalfWidth + 3.6f;
    const auto mirrored = [side](Bounds box) {
        if (side > 0) return box;
        return Bounds{{-box.max.x, box.min.y, box.min.z}, {-box.min.x, box.max.y, box.max.z}};
    };
    AddWall(hall, mirrored({{kHalfWidth, 0, kBackZ}, {thickX, kWingHeight, minZ}}));
    AddWall(hall, mirrored({{kHalfWidth, 0, maxZ}, {kFar, kWingHeight, outerZ}}));
    // The passage is roofed, so that diners appear and vanish out of sight.
    AddWall(hall, mirrored({{thickX, 0, minZ}, {kFar, kWingHeight, maxZ}}));
}

void AddWalls(Hall& hall) {
    const float outerZ = kFrontZ + kCoping;
    AddWall(hall, {{-kFar, 0, kBackZ - 1}, {kFar, kBackWallHeight, kBackZ}});
    AddSideWall(hall, 1, kLineZ);
    AddSideWall(hall, -1, kDinersExit.z);

    // The wall nearest the camera is cut down, so that it hides nobody.
    const Bounds front{{-kHalfWidth, 0, kFrontZ}, {kHalfWidth, 0.6f, outerZ}};
    hall.Block(front, kCanteenTrim);
    hall.Block({{-kHalfWidth, 0.6f, kFrontZ - 0.04f}, {kHalfWidth, 0.7f, outerZ + 0.04f}}, kCanteenWall);
    hall.Bar(front);

    const float wing = kWingHeight, back = kBackWallHeight;
    hall.Block({{kHalfWidth + kCoping, wing, kBackZ}, {kFar, wing + 0.05f, kFrontZ}}, kRoof).MirrorX();
    hall.Block({{kHalfWidth, wing, kBackZ}, {kHalfWidth + kCoping, wing + 0.18f, kFrontZ}}, kCream).MirrorX();
    hall.Block({{kHalfWidth, wing, kFrontZ}, {kFar, wing + 0.18f, outerZ}}, kCream).MirrorX();
    hall.Block({{-kFar, back, -kFar}, {kFar, back + 0.05f, kBackZ - kCoping}}, kRoof);
    hall.Block({{-kFar, back, kBackZ - kCoping}, {kFar, back + 0.18f, kBackZ}}, kCream);
}

void DressRoofs(Hall& hall) {
    for (const float z : {-6.0f, 3.5f}) hall.Put(props::AirConditioner(), {8.2f, kWingHeight, z + 1.5f}).MirrorX();
    for (const float z : {0.5f, 8.0f}) hall.Put(props::Skylight(), {8.8f, kWingHeight, z}).MirrorX();
    hall.Put(props::RoofVent(), {-7, kBackWallHeight, kBackZ - 1.6f}).Repeat(5, {3.5f, 0, 0});
    hall.Put(props::Skylight(), {-6, kBackWallHeight, kBackZ - 4.5f}).Repeat(4, {4, 0, 0});
    hall.Put(props::LeafyTree(kLeaf, 1), {-9, 0, kFrontZ + 5}).Repeat(4, {6, 0, 0});
}

void DressBackWall(Hall& hall, SceneObject& root) {
    // Tiles, hoods and the day's menu over the kitchen.
    const float kitchenMinX = kCounter.min.x - 0.1f;
    hall.Put(props::WallTiles(kHalfWidth - kitchenMinX, 2.0f), {(kHalfWidth + kitchenMinX) / 2, 0, kBackZ + 0.01f});
    for (const float x : kFoodX) hall.Put(props::ExtractorHood(1.6f), {x, 2.15f, kBackZ + 0.45f});
    hall.Put(props::MenuBoard(), {1.25f, 2.3f, kBackZ + 0.02f});

    hall.Put(props::DoorwayFrame(kOrange), kExitDoor);
    AddSwingDoors(root.AddChild("ExitDoors", kExitDoor), kOrange);
    hall.Bar(Bounds::Around(kExitDoor + engine::kUp, {2.2f, 2, 1}));
    SceneObject& sign = root.AddChild("ExitSign", kExitDoor + props::kDoorwaySign, {props::kDoorwaySignTilt, 180, 0});
    auto& picture = sign.AddComponent<engine::SpriteRenderer>();
    picture.sprite = icons::Get("pickaxe");
    sign.GetTransform().SetLocalScale(Vector3(0.9f * picture.sprite->pixelsPerUnit / picture.sprite->rect.Height()));
}

/// The serving line: a well of food before each station, plain counter between, and trays where the line starts.
void AddCounter(Hall& hall) {
    constexpr Color kTags[kFoodCount] = {kOrange, kRed, kGreen, kYellow};
    constexpr float kHalf = props::kFoodCounterLength / 2;
    float from = kCounter.min.x;
    for (int i = kFoodCount - 1; i >= 0; --i) {
        const float wellMin = kFoodX[i] - kHalf;
        if (wellMin - from > 0.05f)
            hall.Put(props::ServingCounter(wellMin - from), {(from + wellMin) / 2, 0, kCounterZ});
        hall.Put(props::FoodCounter(kTags[i]), {kFoodX[i], 0, kCounterZ});
        from = kFoodX[i] + kHalf;
    }
    hall.Put(props::TrayStack(), {(from + kHalfWidth) / 2, 0, kCounterZ});
    hall.Bar({kCounter.min, {kCounter.max.x, kCounter.max.y, kCounter.max.z + 0.2f}});
}

void AddNavigation(SceneObject& root, CanteenLevel& canteen) {
    const float reach = kHalfWidth + 4.6f;
    AddBoxCollider(root.AddChild("Floor"), {{-reach, -1, kBackZ}, {reach, 0, kFrontZ}});

    // The diners' lane before the counter.
    auto& lane = root.AddChild("DinersOnly").AddComponent<engine::NavVolume>();
    const float laneEnd = kLineEnd.x - 0.5f;
    lane.center = {(laneEnd + reach) / 2, 0, kLineZ};
    lane.size = {reach - laneEnd, 2, 1.3f};
    lane.area = kNoPlayerArea;
    canteen.scene.Add("Navigation").AddComponent<engine::NavSurface>().layers = layers::WalkableGeometry();
}

}  // namespace

void AddCanteenHall(CanteenLevel& canteen) {
    SceneObject& root = canteen.scene.Add("Hall");
    Hall hall{root.AddChild("Obstacles")};
    hall.obstacles.AddComponent<engine::NavModifier>().overrideArea = true;
    AddFloor(hall);
    AddWalls(hall);
    DressRoofs(hall);
    DressBackWall(hall, root);
    AddCounter(hall);
    AddNavigation(root, canteen);

    auto& ground = root.AddChild("Ground").AddComponent<engine::MeshRenderer>();
    ground.mesh = hall.ground.Build("CanteenFloor");
    ground.castShadows = false;
    root.AddChild("Building").AddComponent<engine::MeshRenderer>().mesh = hall.solids.Build("CanteenHall");
    canteen.lights.light->GetTransform().SetEulerAngles(plan::kSunAngles);
    // The afternoon sun through the skylights, on a room where people eat.
    canteen.lights.light->color = canteen.lights.dayLight = kWarmDaylight;
}

}  // namespace content
