#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "content/scenes/prison/prison_layout.h"
#include "engine/math/shapes.h"
#include "engine/render/camera.h"

/// Where everything is in a prison, in world space. Cameras look along -Z, so -X is to the right of the screen:
///
///     escape | cell 0 | laundry | cell 1 | canteen | cell 2 | ... | cell 5      z  8.4 to 14
///     --------------------------- corridor -----------------------------      z 14   to 17.3
///      gate  |  mop floor  |  a yard zone in front of each other cell          z 17.3 to 26.1
///
/// The tunnel runs under the cells from shaft to shaft, and on to the crawl pipe.
namespace content::plan {

using engine::Bounds;
using engine::Vector3;

/// A point, and the yaw of whoever or whatever stands there. Yaw 0 faces +Z, towards the camera.
struct Place {
    Vector3 position = engine::kZero;
    float yaw = 0;

    Vector3 Angles() const { return {0, yaw, 0}; }
    /// A place given in this one's own space.
    Place Local(Vector3 offset, float turn = 0) const;
};

/// Somewhere to act: walk to `approach`, settle at `pose` and play the behaviour, which is also the clip's name.
struct Spot {
    std::string_view behaviour;
    Vector3 approach;
    Place pose;
};

enum class Prop {
    Bunk,
    Desk,
    Stool,
    Toilet,
    Sink,
    Bench,
    PicnicTable,
    Hoop,
    WeightBench,
    PullUpBar,
    DumbbellRack,
    PunchBag,
    Crates,
    Bin,
    VegetableBed,
    MopStation,
    LampPost,
    Tree,
};

struct Furniture {
    Prop prop;
    Place place;
};

// The cell block.

inline constexpr int kCellCount = 6;
inline constexpr float kCellPitch = 8.8f;
inline constexpr float kCellWidth = 5.4f;
inline constexpr float kCellBackZ = 8.4f;
inline constexpr float kCellFrontZ = 14.0f;
inline constexpr float kWallHeight = 3.0f;
inline constexpr float kDoorWidth = 1.7f;
/// How far a cell door moves to open.
inline constexpr Vector3 kDoorSlide{-1.55f, 0, 0};

inline constexpr float kDigZ = 11.447f;
inline constexpr float kShaftWidth = 1.4f;
/// The ground is cut open here for the mining camera.
inline constexpr float kCutZ = kDigZ + kShaftWidth / 2;
inline constexpr float kTunnelBackZ = kDigZ - kShaftWidth / 2;
inline constexpr float kTunnelFloorY = -5.85f;
inline constexpr float kTunnelHeight = 2.0f;
inline constexpr float kTunnelCeilingY = kTunnelFloorY + kTunnelHeight;

constexpr float ShaftX(int cell) { return -kCellPitch * static_cast<float>(cell); }
constexpr float CellX(int cell) { return ShaftX(cell) + 1.3f; }

struct Cell {
    /// The middle of the floor, which the cell's camera looks at.
    Vector3 center;
    Bounds roomTrigger;
    Bounds mineTrigger;

    Vector3 door;
    /// The gap in the bars: for the obstacles that shut it.
    Bounds doorway;
    Bounds doorTrigger;
    /// Inside, where someone who walks in has just left the door's trigger.
    Vector3 doorSnap;

    /// The middle of the shaft's mouth.
    Vector3 miningPoint;
    /// On the rim, facing the shaft.
    Place mineSnap;
    /// Where the player stands after climbing out.
    Place exit;
    /// Where it grows from: a rung above the mouth in cell 0, on the tunnel's floor in the others.
    Vector3 ladder;
    /// Bars the tunnel past the shaft until the cell is won. Cell 0 has none.
    Bounds plug;
    /// For the dolly between the cell's camera and the mine's.
    Vector3 cameraMidPoint;

    Place spawn;
    /// The inmate's side of a fight, facing the player's.
    Place fighter;
    Place challenger;
    Place guardCheck;
    std::vector<Vector3> diamonds;
    /// In the yard: where the cell's inmates go by day.
    std::vector<Vector3> yardPoints;

    std::vector<Furniture> furniture;
    /// What is done in the cell, the guard's look down the shaft included.
    std::vector<Spot> spots;
    /// The guard's look through the bars.
    Spot checkFromOutside;
};

Cell CellAt(int index);

/// The doorways between the cells, in order from cell 0.
enum class WorkRoom { Laundry, Canteen, Mine, Gym, Infirmary };
inline constexpr int kWorkRoomCount = kCellCount - 1;

struct Doorway {
    Vector3 door;
    /// On the mat: stand here to go in.
    Vector3 entrance;
    /// Clear of the mat: where the player comes back.
    Place arrival;
};

Doorway DoorwayTo(WorkRoom room);

// The yard.

inline constexpr float kYardBackZ = 17.3f;
inline constexpr float kYardFrontZ = 26.1f;
inline constexpr float kYardMaxX = CellX(0) + kCellPitch;
inline constexpr float kYardMinX = CellX(kCellCount - 1) - kCellPitch / 2;
inline constexpr float kZoneWidth = 6.6f;

constexpr Vector3 ZoneCenter(int cell) { return {CellX(cell), 0, (kYardBackZ + kYardFrontZ) / 2}; }

struct Yard {
    std::vector<Furniture> furniture;
    std::vector<Spot> spots;
    /// For extras. These name exercise clips, which are not behaviours.
    std::vector<Spot> exercises;
    /// A round for the guards: along the corridor, and back along the fence.
    std::vector<Vector3> patrol;
};

Yard YardOf(const PrisonLayout& layout);

/// Flat, and free of furniture. The mop machine's navigation mesh covers just this.
inline constexpr Bounds kMopFloor{ZoneCenter(0) - Vector3(kZoneWidth / 2, 0, kZoneWidth / 2),
                                  ZoneCenter(0) + Vector3(kZoneWidth / 2, 0, kZoneWidth / 2)};
inline constexpr Vector3 kMopPickUp = ZoneCenter(0) + Vector3(-2.3f, 0, -2.3f);
inline constexpr const char* kMopAgentType = "MopMachine";
inline constexpr const char* kMopArea = "CleanArea";

inline constexpr Vector3 kEscapeDoor{7.2f, 0, kCellFrontZ};
inline constexpr Place kLockPicking{kEscapeDoor + Vector3(0, 0, 1.15f), 180};
/// Where a guard stands over a failed escape, and where he comes from.
inline constexpr Place kEscapeGuard{kEscapeDoor + Vector3(-1.1f, 0, 2.3f), 135};
inline constexpr Place kGuardSpawn{{7.3f, 0, 21.0f}, 180};

inline constexpr float kGateWidth = 4.4f;
inline constexpr Vector3 kGate{kYardMaxX - kGateWidth / 2, 0, kYardFrontZ};
inline constexpr float kRoadZ = 29.6f;
/// The van drives along the road and stops at the gate.
inline constexpr Place kVanStart{{-14, 0, kRoadZ - 0.9f}, 90};
inline constexpr Place kVanStop{{kGate.x, 0, kRoadZ - 0.9f}, 90};
inline constexpr Place kNewArrival{kGate - Vector3(0, 0, 1.6f), 180};

// The mine.

inline constexpr int kAreaCount = kCellCount;
inline constexpr int kBlocksPerArea = 16;
/// The last blocks of each area: up the next shaft, or up to the pipe.
inline constexpr int kClosingBlocks = 4;

enum class Heading { Down, Along, Up };

struct BlockSlot {
    Vector3 center;
    Vector3 size;
    Heading heading;
};

/// In dig order.
std::vector<BlockSlot> BlockSlots(int area);

struct CrawlPipe {
    /// On the floor, at each end.
    Vector3 mouth;
    Vector3 end;
    /// Where the player crawls, and the stretch of it that ends the level.
    Bounds crawlArea;
    Bounds finish;
};

CrawlPipe Pipe();

// The cameras.

/// A camera's place beside what it films: the player's feet, a cell's centre or the middle of a fight.
struct View {
    float pitch;
    float distance;
    /// From the subject to the point in the middle of the screen.
    Vector3 aim;
    engine::Lens lens;

    Vector3 Angles() const { return {pitch, 180, 0}; }
    /// From the subject to the camera.
    Vector3 Offset() const;
};

inline constexpr View kYardView{50, 23, {0, 0.6f, 0}, {.fieldOfView = 40, .nearClip = 1, .farClip = 90}};
inline constexpr View kCellView{50, 17, {0, 0.8f, 0}, {.fieldOfView = 40, .nearClip = 1, .farClip = 90}};
inline constexpr View kFightView{43, 12, {0, 0.9f, 0}, {.fieldOfView = 40, .nearClip = 1, .farClip = 90}};
/// Orthographic, at sizes up to 7. Its near plane lies just before the cut, so nothing in the yard gets in the way.
inline constexpr View kMineView{
    10, 16, {0, 0.9f, 0}, {.fieldOfView = 40, .orthographicSize = 7, .nearClip = 13.9f, .farClip = 90}};

/// Over the camera's shoulder, so that it lights faces and the cut through the soil.
inline constexpr Vector3 kSunAngles{52, 205, 0};

}  // namespace content::plan
