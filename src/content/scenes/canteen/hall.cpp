// The canteen's floor, walls, serving counter and dressing, and the roofs around it.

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
#include "content/scenes/room_shell.h"
#include "engine/navigation/nav_surface.h"
#include "engine/render/light.h"
#include "foundation/managers/light_manager.h"

namespace content {
namespace {

using namespace canteen_plan;
using namespace palette;
using engine::Bounds;
using engine::SceneObject;

using namespace room_shell;
using Hall = Shell;

/// Warm walls for a room where people eat.
constexpr Color kCanteenWall = Color::Hex(0xF2DDB6);
constexpr Color kCanteenTrim = Color::Hex(0xC9774A);
constexpr Color kKitchenTile = Color::Hex(0xE8EEF0);
constexpr Color kHallTile = Color::Hex(0xD9B98C);
constexpr Color kWarmDaylight = Color::Hex(0xFFE6C4);
constexpr Colors kColors{kCanteenWall, kCanteenTrim, Color::Hex(0x8C7F73)};
constexpr Size kSize{kHalfWidth, kBackZ, kFrontZ};

void AddFloor(Hall& hall) {
    PaintTiles(hall, kSize, [](Vector3 middle, bool checker) {
        const bool isKitchen = middle.z < kCounterZ && middle.x > kCounter.min.x - 0.5f;
        const Color color = isKitchen ? kKitchenTile : kHallTile;
        return color.Shaded(checker ? 1 : 0.9f);
    });
    hall.ground.Add(*props::Drain()).At(1.2f, 0.005f, -5.6f);
    // The lane of the line, and the passages at both ends of the diners' way.
    hall.Paint({kLineStart.x - kLineEnd.x, 1.2f}, kCream.Shaded(0.92f),
               {(kLineStart.x + kLineEnd.x) / 2, 0.004f, kLineZ});
    hall.Paint({4, kPassageWidth}, kConcreteDark, {kHalfWidth + 2, 0, kLineZ});
    hall.Paint({4, kPassageWidth}, kConcreteDark, {-kHalfWidth - 2, 0, kDinersExit.z});
    PaintYard(hall, kSize);
}

/// A side wall from the back to the front, with a passage centred on `passageZ`. Tiled up to the dado.
void AddSideWall(Hall& hall, float side, float passageZ) {
    const float minZ = passageZ - kPassageWidth / 2, maxZ = passageZ + kPassageWidth / 2;
    const float outerZ = kFrontZ + kCoping, thickX = kHalfWidth + 3.6f;
    const auto mirrored = [side](Bounds box) {
        if (side > 0) return box;
        return Bounds{{-box.max.x, box.min.y, box.min.z}, {-box.min.x, box.max.y, box.max.z}};
    };
    AddWall(hall, mirrored({{kHalfWidth, 0, kBackZ}, {thickX, kWingHeight, minZ}}), kColors, false);
    AddWall(hall, mirrored({{kHalfWidth, 0, maxZ}, {kFar, kWingHeight, outerZ}}), kColors, false);
    // The passage is roofed, so that diners appear and vanish out of sight.
    AddWall(hall, mirrored({{thickX, 0, minZ}, {kFar, kWingHeight, maxZ}}), kColors, false);
}

void AddWalls(Hall& hall) {
    AddWall(hall, {{-kFar, 0, kBackZ - 1}, {kFar, kBackWallHeight, kBackZ}}, kColors, false);
    AddSideWall(hall, 1, kLineZ);
    AddSideWall(hall, -1, kDinersExit.z);
    AddFrontWallAndRoofs(hall, kSize, kColors);
}

void DressBackWall(Hall& hall, SceneObject& root) {
    // Tiles, hoods and the day's menu over the kitchen.
    const float kitchenMinX = kCounter.min.x - 0.1f;
    hall.Put(props::WallTiles(kHalfWidth - kitchenMinX, 2.0f), {(kHalfWidth + kitchenMinX) / 2, 0, kBackZ + 0.01f});
    for (const float x : kFoodX) hall.Put(props::ExtractorHood(1.6f), {x, 2.15f, kBackZ + 0.45f});
    hall.Put(props::MenuBoard(), kMenuBoard);
    AddExitDoor(hall, root, kExitDoor, kOrange, kOrange);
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
    Hall hall{root};
    AddFloor(hall);
    AddWalls(hall);
    DressRoofs(hall, kSize, {-6.0f + 1.5f, 3.5f + 1.5f}, {0.5f, 8.0f});
    DressBackWall(hall, root);
    AddCounter(hall);
    AddNavigation(root, canteen);

    Finish(hall, root, "Canteen", canteen.lights);
    // The afternoon sun through the skylights, on a room where people eat.
    canteen.lights.light->color = canteen.lights.dayLight = kWarmDaylight;
}

}  // namespace content
