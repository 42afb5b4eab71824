// The row of cells, the doorways between them and the building behind.

#include "content/art/icons.h"
#include "content/art/palette.h"
#include "content/art/props/cell_props.h"
#include "content/art/props/mine_props.h"
#include "content/art/props/yard_props.h"
#include "content/scenes/prison/building_site.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/world/scene_object.h"

namespace content {
namespace {

using namespace palette;
using namespace plan;

// The wings' front stands 0.1 further out than the cells' bars.
constexpr float kFacadeZ = kCellFrontZ + 0.1f;
constexpr float kDadoHeight = 0.95f;
/// The wings between the cells are lower than the back wall, so that they hide less of the cells.
constexpr float kWingHeight = 2.45f;
constexpr Color kLampLight = Color::Hex(0x6B5220);

struct Sign {
    std::string_view icon;
    Color color;
};
// In the order of WorkRoom, as AddDoorway uses one index for both the room and its sign.
constexpr std::array<Sign, kWorkRoomCount> kSigns{
    {{"👕", kBlue}, {"🍔", kOrange}, {"⛏", kPurple}, {"💪", kGreen}, {"💊", kRed}}};
// By the cell's index. `at` throws if a cell has no entry.
constexpr std::array<Color, kCellCount> kGangColors{kDarkGrey, kRed, kPurple, kLeaf, kNavy, kInk};

/// Painted to the dado, with a coping around a flat roof.
void AddMasonry(BuildingSite& site, float minX, float maxX, float minZ, float maxZ, float height) {
    // Two blocks that meet at the dado, so `height` has to be more than kDadoHeight, or the upper
    // one would be turned inside out.
    const PrisonLayout& layout = site.layout;
    site.Block({{minX, 0, minZ}, {maxX, kDadoHeight, maxZ}}, layout.trim).Gradient(layout.trim.Shaded(0.85f));
    site.Block({{minX, kDadoHeight, minZ}, {maxX, height, maxZ}}, layout.wall);
}

void AddCoping(BuildingSite& site, float minX, float maxX, float minZ, float maxZ, float height) {
    site.Block({{minX, height, minZ}, {maxX, height + 0.16f, maxZ}}, site.layout.wall.Shaded(1.04f));
}

/// A few bricks that show through the plaster of a wall that faces the camera.
void AddBricks(BuildingSite& site, Vector3 at) {
    // The mirror gives two bricks with their middles 0.38 apart. The second row is shifted by half
    // of that, 0.19, as in a real wall. The last 0.01 lifts them off the plaster so that they
    // don't flicker.
    site.Chunk(at)
        .Rectangle(0.34f, 0.15f, site.layout.wall.Shaded(0.88f))
        .At(0.19f, 0, 0)
        .MirrorX()
        .Repeat(2, {0.19f, 0.19f, 0})
        .At(at + Vector3(0, 0, 0.01f));
}

/// The solid part beside a cell. It is made in two, so that it has a face where the ground is cut.
void AddWing(BuildingSite& site, float minX, float maxX) {
    // Block files a shape by its middle, so the first half lands behind the cut and the second in
    // the foreground. One long block would go whole to one side.
    for (const auto& [minZ, maxZ] : {std::pair(kCellBackZ, kCutZ), std::pair(kCutZ, kFacadeZ)}) {
        AddMasonry(site, minX, maxX, minZ, maxZ, kWingHeight);
        // Lies between the side copings, and ends a millimetre short of the wall's front so that
        // the two don't share a plane.
        site.Block({{minX + 0.25f, kWingHeight, minZ}, {maxX - 0.25f, kWingHeight + 0.03f, maxZ - 0.001f}},
                   site.layout.roof);
        AddCoping(site, minX, minX + 0.25f, minZ, maxZ, kWingHeight);
        AddCoping(site, maxX - 0.25f, maxX, minZ, maxZ, kWingHeight);
    }
    // Only the front gets a cross piece, once for both halves. It fits between the side copings,
    // so the corners don't overlap.
    AddCoping(site, minX + 0.25f, maxX - 0.25f, kFacadeZ - 0.25f, kFacadeZ, kWingHeight);
    // One box over both halves: the cut divides what is drawn, not what is solid.
    site.AddObstacle({{minX, 0, kCellBackZ}, {maxX, kWingHeight, kFacadeZ}});

    const float middle = (minX + maxX) / 2;
    // The point is just behind the cut, so the bricks are filed with the background, while
    // AddBricks moves them 0.01 forward, to 0.005 in front of the cut face. They are there to be
    // seen when the foreground is gone.
    AddBricks(site, {middle + 0.2f, 1.7f, kCutZ - 0.005f});
    // A wing up to 2 wide gets none, and then draws no random number either.
    if (maxX - minX > 2) site.Put(props::AirConditioner(), {{middle + site.Random(-0.4f, 0.4f), kWingHeight, 10.2f}});
}

void AddDoorway(BuildingSite& site, int index) {
    const Vector3 door = DoorwayTo(static_cast<WorkRoom>(index)).door;
    const Sign& sign = kSigns.at(index);
    engine::MeshRenderer& porch = site.AddFrontPiece("Doorway", props::Doorway(sign.color), {door});
    site.Put(props::LightPool(1.9f, kLampLight), {door + Vector3(0, 0.04f, 0.9f)}, Coat::NightGlow);

    // A child of the porch, so the sign goes wherever the porch goes.
    engine::SceneObject& icon =
        porch.GetObject().AddChild("Sign", props::kDoorwaySign, {props::kDoorwaySignTilt, 180, 0});
    auto& picture = icon.AddComponent<engine::SpriteRenderer>();
    picture.sprite = icons::Get(sign.icon);
    // A sprite is as high as its pixels divided by its pixels per unit. This scales it to 0.95
    // whatever its resolution: 190 pixels at 100 per unit would be 1.9 high, and get a scale of
    // 0.5.
    icon.GetTransform().SetLocalScale(Vector3(0.95f * picture.sprite->pixelsPerUnit / picture.sprite->rect.Height()));
}

void AddCellFloor(BuildingSite& site, const Cell& cell) {
    const float minX = cell.center.x - kCellWidth / 2, maxX = cell.center.x + kCellWidth / 2;
    const float holeMinX = cell.miningPoint.x - kShaftWidth / 2, holeMaxX = holeMinX + kShaftWidth;
    // The hole is two tiles square, and lies on the tiles' grid.
    constexpr float kTile = kShaftWidth / 2;
    const auto floor = [&](Vector3) { return site.layout.cellFloor; };
    // Four areas around the hole: the strip behind it, its two sides, and the part in front of the
    // cut. They also keep tiles from reaching across the cut.
    site.Pave({{minX, 0, kCellBackZ}, {maxX, 0, kTunnelBackZ}}, kTile, floor);
    site.Pave({{minX, 0, kTunnelBackZ}, {holeMinX, 0, kCutZ}}, kTile, floor);
    site.Pave({{holeMaxX, 0, kTunnelBackZ}, {maxX, 0, kCutZ}}, kTile, floor);
    site.Pave({{minX, 0, kCutZ}, {maxX, 0, kCellFrontZ}}, kTile, floor);
    site.Put(props::ShaftMouth(kShaftWidth, site.layout.cellFloor, site.layout.strata.front()), {cell.miningPoint});
    // Closes the hole with a thin floor whose top is level with the cell's. Its own layer lets it
    // be told from other floors.
    site.AddFloor({{holeMinX, -0.1f, kTunnelBackZ}, {holeMaxX, 0, kCutZ}}).SetLayer(kShaftCoverLayer);
}

/// The bars on both sides of the door, with the cell's number over them, about the door's place.
engine::MeshPtr CellFront(BuildingSite& site, const Cell& cell, int number) {
    MeshBuilder front;
    for (const float side : {-1.0f, 1.0f}) {
        // The door is off the cell's middle, so the two stretches differ in width. On the left the
        // wall has the smaller x, hence the absolute value below.
        const float jamb = cell.door.x + side * kDoorWidth / 2, wall = cell.center.x + side * kCellWidth / 2;
        const Vector3 middle((jamb + wall) / 2, 0, kCellFrontZ);
        const float width = std::abs(wall - jamb);
        // The mesh is built about the door, where AddCell places it, but the obstacle below is in
        // the site's space and so takes `middle` as it is. The doorway itself gets no obstacle
        // here.
        front.Add(*props::Bars(width, site.layout.bars)).At(middle - cell.door);
        site.AddObstacle(Bounds::Around(middle + engine::kUp, {width, 2, 0.14f}));
    }
    front.Box({kDoorWidth, 0.12f, 0.12f}, site.layout.bars).At(0, props::kBarsHeight - 0.02f, 0);
    front.Add(*props::NumberPlate(number, site.layout.bars)).Turn(-20).At(-3.4f, props::kBarsHeight - 0.2f, 0.3f);
    return front.Build("CellFront");
}

CellScenery AddCell(BuildingSite& site, int index) {
    const Cell cell = CellAt(index);
    const Place backWall{{cell.center.x, 0, kCellBackZ}};
    AddCellFloor(site, cell);
    for (const Furniture& piece : cell.furniture) site.Furnish(piece);
    site.Put(props::BarredWindow(), backWall.Local({-0.3f, 2.0f, 0}));
    site.Put(props::WallLamp(), backWall.Local({-1.35f, 2.05f, 0}));
    AddBricks(site, backWall.Local({-2.3f, 1.3f, 0}).position);
    site.Put(props::LightPool(2.7f, kLampLight), {cell.center + Vector3(0, 0.05f, -0.3f)}, Coat::NightGlow);
    // The same pool turned upright, as the lamp's shine on the wall. It is filed under the cell's
    // middle, and lies 0.12 off the wall.
    site.Chunk(cell.center, Coat::NightGlow)
        .Add(*props::LightPool(1.1f, kLampLight))
        .Turn(90)
        .At(backWall.Local({-1.35f, 1.95f, 0.12f}).position);

    CellScenery pieces;
    pieces.bars = site.AddPiece("Bars", CellFront(site, cell, index + 1), {cell.door});
    pieces.door = site.AddPiece("Door", props::CellDoor(kDoorWidth, kOrange), {cell.door + Vector3(0, 0, 0.14f)});
    pieces.shaftCover = site.AddPiece("ShaftCover", props::ShaftCover(kShaftWidth), {cell.miningPoint});
    // The three sets of decor share one place at the back wall. Only the rival's is left on, so
    // whoever switches one on has to switch the other off.
    pieces.homelyDecor = site.AddPiece("HomelyDecor", props::HomelyDecor(), backWall);
    pieces.rivalDecor = site.AddPiece("RivalDecor", props::RivalDecor(kGangColors.at(index)), backWall);
    pieces.vacatedDecor = site.AddPiece("VacatedDecor", props::VacatedDecor(), backWall);
    pieces.homelyDecor->GetObject().SetActive(false);
    pieces.vacatedDecor->GetObject().SetActive(false);
    return pieces;
}

/// The stretch of the long building that lies behind one cell.
void AddRearBuilding(BuildingSite& site, float minX, float maxX) {
    AddMasonry(site, minX, maxX, kBuildingBackZ, kCellBackZ, kWallHeight);
    AddCoping(site, minX, maxX, kCellBackZ - 0.3f, kCellBackZ + 0.05f, kWallHeight);
    AddCoping(site, minX, maxX, kBuildingBackZ, kBuildingBackZ + 0.3f, kWallHeight);
    // Pave covers the top of the box, here 0.02 above the masonry so that the roof doesn't flicker
    // against it.
    site.Pave({{minX, 0, kBuildingBackZ}, {maxX, kWallHeight + 0.02f, kCellBackZ}}, 2.2f,
              [&](Vector3) { return site.layout.roof; });
    const Place roof{{(minX + maxX) / 2, kWallHeight, 6.2f}};
    site.Put(props::Skylight(), roof.Local({0.9f, 0, 0}));
    site.Put(props::RoofVent(), roof.Local({-1.2f, 0, 0.9f}));
    site.Put(props::RoofVent(), roof.Local({-1.8f, 0, -0.5f}));
    // Only a strip half a unit deep along the cells is solid, not the whole building.
    site.AddObstacle({{minX, 0, kCellBackZ - 0.5f}, {maxX, kWallHeight, kCellBackZ}});
}

}  // namespace

// Cells run towards smaller x as their index grows. The wing made with cell i therefore fills the
// gap between it and cell i + 1, and the last one reaches to the yard's edge. What is left beyond
// cell 0, on the other side, is added after the loop and takes the escape door.
void BuildCellBlock(BuildingSite& site, PrisonScenery& scenery) {
    for (int i = 0; i < kCellCount; ++i) {
        scenery.cells.at(i) = AddCell(site, i);
        AddRearBuilding(site, CellX(i) - kCellPitch / 2, CellX(i) + kCellPitch / 2);
        AddWing(site, i + 1 < kCellCount ? CellX(i + 1) + kCellWidth / 2 : kYardMinX, CellX(i) - kCellWidth / 2);
    }
    for (int i = 0; i < kWorkRoomCount; ++i) AddDoorway(site, i);

    AddRearBuilding(site, CellX(0) + kCellPitch / 2, kYardMaxX);
    AddWing(site, CellX(0) + kCellWidth / 2, kYardMaxX);
    scenery.escapeDoor = site.AddFrontPiece("EscapeDoor", props::EscapeDoor(), {kEscapeDoor + Vector3(0, 0, 0.15f)});
    site.Put(props::Skylight(), {{kEscapeDoor.x, kWingHeight, 12.9f}}, Coat::Solid, 0.8f);
    site.AddObstacle(Bounds::Around(kEscapeDoor + engine::kUp, {2.5f, 2, 0.9f}));
    site.Put(props::LightPool(2.2f, Color::Hex(0x70201A)), {kLockPicking.position + Vector3(0, 0.04f, 0)},
             Coat::NightGlow);
}

}  // namespace content
