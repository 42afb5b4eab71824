// The infirmary's floor, walls and dressing, and the roofs around it.

#include "content/art/palette.h"
#include "content/art/props/cell_props.h"
#include "content/art/props/infirmary_props.h"
#include "content/art/props/nature_props.h"
#include "content/art/props/yard_props.h"
#include "content/characters/player.h"
#include "content/scenes/infirmary/infirmary.h"
#include "content/scenes/infirmary/infirmary_plan.h"
#include "content/scenes/infirmary/ward_props.h"
#include "content/scenes/room_shell.h"

namespace content {
namespace {

using namespace infirmary_plan;
using namespace palette;
using engine::Bounds;
using engine::SceneObject;

using namespace room_shell;
using Hall = Shell;

/// Hospital greens: a pale wall over a painted dado, on a floor of white and mint tiles.
constexpr Color kWardWall = Color::Hex(0xE6F0E8);
constexpr Color kWardTrim = Color::Hex(0x6FA597);
constexpr Color kWardTile = Color::Hex(0xF1F4F1);
constexpr Color kMintTile = Color::Hex(0xBFDCCF);
constexpr Color kWaitingFloor = Color::Hex(0xC9C2B4);
constexpr Colors kColors{kWardWall, kWardTrim, Color::Hex(0x7F9A99)};
constexpr Size kSize{kHalfWidth, kBackZ, kFrontZ};

void AddFloor(Hall& hall) {
    PaintTiles(hall, kSize, [](Vector3 middle, bool checker) {
        return middle.z > kChairZ - 1.4f ? kWaitingFloor.Shaded(checker ? 1 : 0.94f)
                                         : (checker ? kWardTile : kMintTile);
    });
    hall.ground.Add(*props::Drain()).At(-3.1f, 0.005f, -2.3f);
    // A red line leads from the waiting room to the ward, and a yellow box keeps the VIPs' corner.
    hall.Paint({0.16f, 6.2f}, kRed.Shaded(0.9f), {-0.9f, 0.004f, 2.6f});
    hall.Paint({2.8f, 1.6f}, kYellow.Shaded(0.95f), {(kVipChairX[0] + kVipChairX[1]) / 2, 0.003f, kChairZ});
    hall.Paint({2.6f, 1.4f}, kWaitingFloor.Shaded(1.08f), {(kVipChairX[0] + kVipChairX[1]) / 2, 0.005f, kChairZ});
    hall.Paint({4, kPassageWidth}, kConcreteDark, {kHalfWidth + 2, 0, kPassageEnd.z}).MirrorX();
    PaintYard(hall, kSize);
}

void DressBackWall(Hall& hall, SceneObject& root) {
    // A lit red cross over the beds, a barred window between them, and the doctors' things by their desk.
    hall.Put(props::RedCrossSign(), {2.3f, 2.35f, kBackZ});
    hall.Put(props::BarredWindow(), {5.4f, 1.9f, kBackZ + 0.05f});
    hall.Put(props::EyeChart(), {-0.95f, 1.25f, kBackZ});
    hall.Put(props::XRayBox(), {0.05f, 1.35f, kBackZ});
    hall.Put(props::WallCabinet(), {kDesk.x, 1.55f, kBackZ});

    AddExitDoor(hall, root, kExitDoor, kTeal, kTeal);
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

}  // namespace

void AddInfirmaryHall(InfirmaryLevel& infirmary) {
    BuildPassageHall(infirmary, {"Infirmary", kSize, kColors, kPassageEnd, kPassageWidth},
                     [](Hall& hall, SceneObject& root) {
                         AddFloor(hall);
                         DressBackWall(hall, root);
                         DressWard(hall);
                         DressWaitingRoom(hall);
                     });
}

}  // namespace content
