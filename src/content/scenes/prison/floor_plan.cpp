/*
 * Works out where things in the prison stand, as plain data that others draw or play on. Positions
 * come from shared constants and an index, so the cells are copies of one plan shifted in x.
 * Furniture brings its uses along: they are written in the piece's own space and carried over to
 * the prison's by Place::Local. Nothing is stored between calls, and the dig's blocks, the plugs
 * and the pipe fit together only because they start from the same helpers.
 */
#include "content/scenes/prison/floor_plan.h"

#include "content/art/props/cell_props.h"
#include "content/art/props/mine_props.h"
#include "content/art/props/yard_props.h"

namespace content::plan {
namespace {

constexpr float kPlugLength = 1.0f;
constexpr float kPipeLength = 7.0f;
// The blocks an area has before its closing ones, so that the two together come to kBlocksPerArea.
constexpr int kProgressBlocks = kBlocksPerArea - kClosingBlocks;
constexpr int kFirstShaftBlocks = 5;

// For what is done on the spot: the place to walk to and the pose are the same.
Spot Standing(std::string_view behaviour, Place place) { return {behaviour, place.position, place}; }

/// What is done on a piece of furniture, in the piece's own space.
std::vector<Spot> UsesOf(Prop prop) {
    // Each use has a point to walk to, beside the piece, and then the pose to take on it. An empty
    // pose means the piece's own origin and direction.
    constexpr float kSeat = props::kTableSeatOffset;
    switch (prop) {
        case Prop::Bunk:
            return {{"Sleep", {0, 0, 1.1f}, {{0, props::kUpperMattressHeight, 0}, -90}},
                    {"Sleep2", {0.4f, 0, 1.1f}, {{0, props::kLowerMattressHeight, 0}, -90}}};
        case Prop::Stool: return {{"SitOnRoomDesk", {0.7f, 0, 0.7f}, {}}};
        case Prop::Toilet: return {{"Toilet", {0.2f, 0, 0.95f}, {}}};
        case Prop::Bench:
            return {{"SitAndLook", {0.55f, 0, 1}, {{0.55f, 0, 0}}}, {"SitTalk", {-0.55f, 0, 1}, {{-0.55f, 0, 0}}}};
        case Prop::PicnicTable:
            return {{"SitTalk", {0.5f, 0, -1.65f}, {{0.5f, 0, -kSeat}}},
                    {"SitExchange", {-0.5f, 0, 1.65f}, {{-0.5f, 0, kSeat}, 180}}};
        case Prop::WeightBench: return {{"BenchPress", {0, 0, 1.4f}, {}}};
        case Prop::PullUpBar: return {{"PullUps", {0, 0, 0.8f}, {{0, 0, -0.14f}}}};
        case Prop::PunchBag: return {{"Boxing", {1, 0, 0}, {{0.9f, 0, 0}, -90}}};
        // Other props have no use, and AddUses then adds nothing.
        default: return {};
    }
}

void AddUses(const Furniture& piece, std::vector<Spot>& spots) {
    for (const Spot& use : UsesOf(piece.prop)) {
        // Turns add up: a pose of 180 on a piece turned by 90 faces 270.
        spots.push_back({use.behaviour, piece.place.Local(use.approach).position,
                         piece.place.Local(use.pose.position, use.pose.yaw)});
    }
}

/// Around the zone's middle.
std::vector<Furniture> FurnitureOf(YardZone zone) {
    switch (zone) {
        case YardZone::MopFloor: return {{Prop::MopStation, {{-2.3f, 0, -3.75f}}}};
        case YardZone::Tables:
            return {{Prop::PicnicTable, {{1.7f, 0, -1.4f}}},
                    {Prop::PicnicTable, {{-1.6f, 0, 1.2f}}},
                    {Prop::Bin, {{-2.6f, 0, -2.6f}}},
                    {Prop::Tree, {{2.4f, 0, 2.4f}}}};
        case YardZone::Court: return {{Prop::Hoop, {{0, 0, -3.2f}}}, {Prop::Bench, {{-2.8f, 0, 1.6f}, 90}}};
        case YardZone::Weights:
            return {{Prop::WeightBench, {{1.8f, 0, 1.2f}}},
                    {Prop::PullUpBar, {{1.8f, 0, -2.0f}}},
                    {Prop::DumbbellRack, {{-1.6f, 0, -2.6f}}},
                    {Prop::PunchBag, {{-2.3f, 0, 1.6f}}}};
        case YardZone::Garden:
            return {{Prop::VegetableBed, {{1.8f, 0, 2.0f}}},
                    {Prop::VegetableBed, {{-1.8f, 0, 2.0f}}},
                    {Prop::Tree, {{-2.2f, 0, -1.2f}}},
                    {Prop::Bench, {{1.4f, 0, -2.2f}}}};
        case YardZone::Lounge:
            return {{Prop::Bench, {{-1.5f, 0, -2.4f}}},
                    {Prop::Crates, {{2.0f, 0, -2.4f}}},
                    {Prop::PicnicTable, {{1.5f, 0, 1.3f}}},
                    {Prop::Bin, {{-2.6f, 0, 2.4f}}}};
    }
    return {};
}

void AddZone(Yard& yard, int cell, YardZone zone) {
    const Place center{ZoneCenter(cell)};
    for (const auto& [prop, place] : FurnitureOf(zone)) {
        yard.furniture.push_back({prop, center.Local(place.position, place.yaw)});
        // Exercises go in a list of their own. AddUses only grows a list of spots, so the
        // reference to the last piece holds while it runs.
        AddUses(yard.furniture.back(), zone == YardZone::Weights ? yard.exercises : yard.spots);
    }
    // Half a pitch from the middle, on the border with the next zone.
    yard.furniture.push_back({Prop::LampPost, center.Local({kCellPitch / 2, 0, 0.6f})});

    constexpr std::array<std::string_view, 3> kIdles{"LookAround", "Idle3", "Idle4"};
    // On the mop floor the thinker stands near the edge, by the mop station, instead of near the
    // middle.
    const Vector3 aside = zone == YardZone::MopFloor ? Vector3(1.8f, 0, -3.9f) : Vector3(-0.3f, 0, -0.9f);
    yard.spots.push_back(Standing("Thinking", center.Local(aside, 20)));
    // Taken by turns, so cells 0 and 3 both get LookAround.
    yard.spots.push_back(Standing(kIdles[cell % kIdles.size()], center.Local({3.9f, 0, -2.8f}, -30)));
    // Against the pier beside the cell's bars.
    yard.spots.push_back(
        {"LeanToWall", {CellX(cell) - 2.95f, 0, kCellFrontZ + 0.9f}, {{CellX(cell) - 2.95f, 0, kCellFrontZ + 0.45f}}});
}

/// Cuts the way from `from` to `to` into equal blocks.
void AddBlocks(std::vector<BlockSlot>& slots, int count, Vector3 from, Vector3 to, Heading heading) {
    // The step keeps its sign, which lets the blocks run in either direction, and only the size
    // drops it. `count` has to be above zero. Five blocks from 0 down to -5 would have their
    // middles at -0.5, -1.5 and so on to -4.5.
    const Vector3 step = (to - from) / static_cast<float>(count);
    const Vector3 size = heading == Heading::Along ? Vector3(std::abs(step.x), kTunnelHeight, kShaftWidth)
                                                   : Vector3(kShaftWidth, std::abs(step.y), kShaftWidth);
    for (int i = 0; i < count; ++i) slots.push_back({from + step * (static_cast<float>(i) + 0.5f), size, heading});
}

Vector3 InTunnel(float x) { return {x, kTunnelFloorY + kTunnelHeight / 2, kDigZ}; }
// The edge of the shaft on the side of smaller x, towards which the tunnel is dug.
float PastShaft(int cell) { return ShaftX(cell) - kShaftWidth / 2; }

}  // namespace

// The offset is turned by this place's own yaw before it is added, so it reads as across and
// forward from the piece. Yaws are summed and not wrapped.
Place Place::Local(Vector3 offset, float turn) const {
    return {position + engine::Euler(Angles()) * offset, yaw + turn};
}

Cell CellAt(int index) {
    // Takes x from the cell's middle, then z, and height last, as it is mostly zero.
    const auto at = [x = CellX(index)](float across, float z, float y = 0) { return Vector3(x + across, y, z); };
    constexpr float kDoorX = 1.3f;

    Cell cell;
    cell.center = at(0, (kCellBackZ + kCellFrontZ) / 2);
    // Ends 0.75 before the front, while the door's trigger starts 0.6 before it. The gap of 0.15
    // keeps a point from being in both.
    cell.roomTrigger = {at(-kCellWidth / 2, kCellBackZ, -0.1f), at(kCellWidth / 2, kCellFrontZ - 0.75f, 2.2f)};
    cell.miningPoint = {ShaftX(index), 0, kDigZ};
    // Reaches 0.5 to each side of the shaft, and from 2.5 below the floor to 1.5 above it.
    cell.mineTrigger = Bounds::Around(cell.miningPoint - Vector3(0, 0.5f, 0), {1.0f, 4, 1.0f});

    cell.door = at(kDoorX, kCellFrontZ);
    cell.doorway = Bounds::Around(cell.door + engine::kUp, {kDoorWidth, 2, 0.2f});
    cell.doorTrigger = {at(kDoorX - kDoorWidth / 2, kCellFrontZ - 0.6f),
                        at(kDoorX + kDoorWidth / 2, kCellFrontZ + 1.2f, 2)};
    // Inside the room's trigger and 0.35 clear of the door's.
    cell.doorSnap = at(kDoorX, kCellFrontZ - 0.95f);

    // Not a whole number of steps from the trigger's edge, where a body would be in and out by turns.
    cell.mineSnap = {cell.miningPoint + Vector3(0.72f, 0, 0), -90};
    // Well outside the mine's trigger, which ends at 0.5, and facing away from the shaft.
    cell.exit = {cell.miningPoint + Vector3(1.45f, 0, 0), 90};
    // Cell 0's shaft is dug from the floor down and the others from the tunnel up, as BlockSlots
    // has it. The ladder's place differs likewise: one segment above the floor in cell 0, on the
    // tunnel's floor elsewhere.
    cell.ladder = {ShaftX(index), index == 0 ? props::kLadderSegmentHeight : kTunnelFloorY, kDigZ};
    // Fills the first kPlugLength of the tunnel past the shaft. BlockSlots leaves out the same
    // stretch for areas after the first, so the two have to change together.
    cell.plug = Bounds::Around(InTunnel(PastShaft(index) - kPlugLength / 2), {kPlugLength, kTunnelHeight, kShaftWidth});
    cell.cameraMidPoint = cell.miningPoint + View{30, 17, kMineView.aim, {}}.Offset();

    cell.spawn = {at(1.2f, kDigZ)};
    // The two stand 1.1 apart on one line and face each other.
    cell.fighter = {at(1.65f, kDigZ - 0.2f), -90};
    cell.challenger = {at(0.55f, kDigZ - 0.2f), 90};
    cell.guardCheck = {at(kDoorX + 1.5f, kCellFrontZ + 2.2f), -135};
    cell.diamonds = {at(0.5f, 12.6f), at(1.3f, 10.3f), at(2.1f, 12.4f)};
    cell.yardPoints = {at(0.9f, kYardBackZ - 0.2f), at(-0.6f, kYardBackZ - 0.4f), at(2.4f, kYardBackZ - 0.4f)};

    cell.furniture = {{Prop::Bunk, {at(1.6f, kCellBackZ + 0.55f)}},
                      {Prop::Desk, {at(-0.3f, kCellBackZ + 0.35f)}},
                      {Prop::Stool, {at(-0.3f, kCellBackZ + 1.05f)}},
                      {Prop::Sink, {at(-1.35f, kCellBackZ + 0.27f)}},
                      {Prop::Toilet, {at(-2.2f, kCellBackZ + 0.55f)}}};
    for (const Furniture& piece : cell.furniture) AddUses(piece, cell.spots);
    cell.spots.push_back(Standing("Thinking", {at(-0.6f, 13.1f)}));
    cell.spots.push_back({"LeanToWall", at(2.0f, 10.6f), {at(kCellWidth / 2 - 0.35f, 10.6f), -90}});
    cell.spots.push_back(Standing("CheckInsideOfMine", {cell.miningPoint + Vector3(1.55f, 0, 0), -90}));
    // The player blows it through the bars, at the guard who looks in.
    cell.spots.push_back(Standing("GiveKiss", {at(0.6f, kCellFrontZ - 0.9f), -30}));
    // Kept out of `spots`, because it is on the yard's side of the bars.
    cell.checkFromOutside = Standing("CheckInsideOfRoom", {at(-0.4f, kCellFrontZ + 0.8f), 180});
    return cell;
}

// Half a pitch from the cell with the room's number, so in the middle of the wing between that
// cell and the next. The 0.1 puts it on the wing's front.
Doorway DoorwayTo(WorkRoom room) {
    const Vector3 door(CellX(static_cast<int>(room)) - kCellPitch / 2, 0, kCellFrontZ + 0.1f);
    return {door, door + Vector3(0, 0, 0.75f), {door + Vector3(0, 0, 2.6f)}};
}

Yard YardOf(const PrisonLayout& layout) {
    Yard yard;
    for (int cell = 0; cell < kCellCount; ++cell) AddZone(yard, cell, layout.ZoneAt(cell));
    yard.furniture.push_back({Prop::Crates, {{kYardMaxX - 1.1f, 0, 18.3f}}});
    yard.furniture.push_back({Prop::Bench, {{kYardMaxX - 0.6f, 0, 21.2f}, -90}});
    // Uses the piece added last, so it has to stay right behind the bench.
    AddUses(yard.furniture.back(), yard.spots);
    yard.furniture.push_back({Prop::Bin, {{kYardMaxX - 0.6f, 0, 23.1f}}});
    // Out along the cells and back along the yard's front in reverse order, so that the last point
    // lies across from the first and the round can close.
    for (int cell = 0; cell < kCellCount; ++cell) yard.patrol.emplace_back(CellX(cell), 0, kYardBackZ - 1);
    for (int cell = kCellCount - 1; cell >= 0; --cell) yard.patrol.emplace_back(CellX(cell), 0, kYardFrontZ - 0.9f);
    return yard;
}

// The blocks of one area in the order of digging, kBlocksPerArea in total. Area 0 begins with the
// shaft down from its cell; a later one starts in the tunnel behind its plug. The dig passes under
// the next shaft to its far edge, and the closing blocks then lead up into that cell.
std::vector<BlockSlot> BlockSlots(int area) {
    std::vector<BlockSlot> slots;
    const Vector3 end = InTunnel(PastShaft(area + 1));
    if (area == 0) {
        AddBlocks(slots, kFirstShaftBlocks, {ShaftX(0), 0, kDigZ}, {ShaftX(0), kTunnelFloorY, kDigZ}, Heading::Down);
        AddBlocks(slots, kProgressBlocks - kFirstShaftBlocks, InTunnel(PastShaft(0)), end, Heading::Along);
    } else {
        AddBlocks(slots, kProgressBlocks, InTunnel(PastShaft(area) - kPlugLength), end, Heading::Along);
    }

    if (area + 1 == kAreaCount) {
        // The last area has no cell to come up in. Its closing blocks go on for the 2.6 that Pipe
        // leaves between the tunnel's end and its mouth.
        AddBlocks(slots, kClosingBlocks, end, InTunnel(Pipe().mouth.x), Heading::Along);
    } else {
        const float x = ShaftX(area + 1);
        // Starts at the tunnel's ceiling, as the space below was already cut by the blocks along
        // the way.
        AddBlocks(slots, kClosingBlocks, {x, kTunnelCeilingY, kDigZ}, {x, 0, kDigZ}, Heading::Up);
    }
    return slots;
}

CrawlPipe Pipe() {
    const Vector3 mouth(PastShaft(kAreaCount) - 2.6f, kTunnelFloorY, kDigZ);
    const Vector3 end = mouth - Vector3(kPipeLength, 0, 0);
    // Takes the smaller x first. The pipe runs towards smaller x, so its end comes before its
    // mouth.
    const auto stretch = [](float fromX, float toX) {
        return Bounds{{fromX, kTunnelFloorY, kTunnelBackZ}, {toX, kTunnelFloorY + 2 * props::kCrawlPipeRadius, kCutZ}};
    };
    // The second box is a thin slice inside the first, from 2 to 2.5 before the pipe's end.
    return {mouth, end, stretch(end.x, mouth.x - 0.3f), stretch(end.x + 2, end.x + 2.5f)};
}

// Steps back from the aim against the direction of view, so a camera put there with the same
// angles looks straight at the aim.
Vector3 View::Offset() const { return aim + engine::Euler(Angles()) * engine::kBack * distance; }

}  // namespace content::plan
