/*
 * Turns a tunnel layout into blocks, area by area, and ties them to the level, its controller and
 * the cells. AddArea pairs each slot of the floor plan with a kind from the layout, and the slot's
 * index then decides the finds, the order of digging and whether the block can be broken from the
 * start. AddTunnel builds all of this, lets the controller prepare it, and then hands each closing
 * stage to the room it leads to. Layout and plan must agree: a kind or slot that is missing makes
 * a checked lookup throw.
 */
#include "content/scenes/dig/tunnel.h"

#include <algorithm>
#include <optional>

#include "content/layers.h"
#include "content/scenes/dig.h"
#include "content/scenes/dig/block_kinds.h"
#include "content/templates/blocks.h"
#include "content/templates/treasure.h"
#include "digging/blocks/block.h"
#include "digging/blocks/block_event_handler.h"
#include "digging/blocks/block_reference_handler.h"
#include "digging/blocks/mine_area_blocker.h"
#include "digging/level/prison_level.h"
#include "digging/level/prison_level_controller.h"
#include "engine/physics/collider.h"
#include "prison/rooms/prison_room.h"

namespace content {
namespace {

using engine::Ref;
using engine::SceneObject;
using engine::Vector3;
using game::Block;
using game::BlockHitType;
using plan::BlockSlot;
using plan::Heading;

constexpr int kStagesPerArea = 4;
/// From the digger to the next block: near enough for the pick to land, and for a wall to make its offer.
constexpr float kStandOff = 0.42f;
// The closing blocks are the last of their area. If an area had 12 blocks and 2 of them closed it,
// this would be 10.
constexpr int kFirstClosingSlot = plan::kBlocksPerArea - plan::kClosingBlocks;

BlockHitType HitTypeOf(Heading heading) {
    switch (heading) {
        case Heading::Down: return BlockHitType::Top;
        case Heading::Along: return BlockHitType::Default;
        case Heading::Up: return BlockHitType::BotCorner;
    }
    return BlockHitType::Default;
}

/// The digger stands off a long block's near end, rather than at its middle.
std::optional<Vector3> StandingPlace(const BlockSlot& slot) {
    // A block up to 0.84 long gets no place of its own. One that is 1.3 long has a half length of
    // 0.65, so the digger's place moves 0.23 from the middle towards the near end.
    if (slot.heading != Heading::Along || slot.size.x / 2 <= kStandOff) return std::nullopt;
    return slot.center + engine::kLeft * (slot.size.x / 2 - kStandOff);
}

/// Scatters the finds over the block's face, evenly but not in rows.
void AddFinds(Block& block, Vector3 size, int nuggets, bool hasKey) {
    const Vector3 room = size - Vector3(0.36f, 0.45f, 0);
    const float face = size.z / 2 - 0.03f;
    for (int i = 0; i < nuggets; ++i) {
        const auto place = static_cast<float>(i);
        // Steps of 0.618 that wrap at 1 keep neighbours apart sideways, while the height climbs in
        // equal steps. Three nuggets lie at 0.3, 0.918 and 0.536 across, and at 1/6, 1/2 and 5/6
        // up. The division is never reached with no nuggets.
        const float across = engine::Repeat(0.3f + place * 0.618f, 1),
                    up = (place + 0.5f) / static_cast<float>(nuggets);
        treasure::AddNugget(block.GetObject(), {(across - 0.5f) * room.x, (up - 0.5f) * room.y, face});
    }
    if (hasKey) treasure::AddKey(block.GetObject(), {0, 0, face});
}

void AddCage(const TunnelLayout& layout, int area, const std::vector<Ref<Block>>& blocks) {
    Ref<Block> main;
    for (const int slot : layout.areas.at(area).cage) {
        Block& block = *blocks.at(slot);
        // Only the first slot in the cage's list finds main still empty, so it becomes the main
        // block and gathers the others. The plain data goes in as an argument and is then
        // replaced, so the blocks must already have theirs.
        block.data = block_kinds::Cage(layout, *block.data, area, !main);
        block.optimized = block.ratSpawnDisabled = true;
        if (main) {
            main->combinedBlocks.push_back(block);
        } else {
            main = block;
        }
    }
}

void AddArea(SceneObject& root, const TunnelLayout& layout, int index) {
    const TunnelArea& area = layout.areas.at(index);
    std::vector<std::string> kinds;
    // The stages are laid end to end, so that a slot's index finds its kind. Too few kinds make
    // the lookup below throw, and surplus ones are ignored.
    for (const auto& stage : area.stages) kinds.insert(kinds.end(), stage.begin(), stage.end());

    SceneObject& container = root.AddChild("Area");
    container.AddComponent<game::BlockContainer>();
    const std::vector<BlockSlot> slots = plan::BlockSlots(index);
    std::vector<Ref<Block>> blocks;
    for (int i = 0; i < plan::kBlocksPerArea; ++i) {
        const BlockSlot& slot = slots.at(i);
        // The priorities fall without a gap or a repeat. With 3 areas of 10 blocks, the first
        // would run from 30 to 21, the next from 20 to 11 and the last from 10 to 1.
        Block& block = AddBlock(container.AddChild("Slot", slot.center).AddChild("Block"),
                                {.data = block_kinds::Plain(layout, kinds.at(i), index),
                                 .size = slot.size,
                                 .hitType = HitTypeOf(slot.heading),
                                 // The player's reach ignores what is in the way, so the order of digging is set here.
                                 .priority = (plan::kAreaCount - index) * plan::kBlocksPerArea - i,
                                 // The closing stage is not in the chain of unlocks.
                                 .canBeDestroyed = i >= kFirstClosingSlot || (index == 0 && i == 0),
                                 .snapPoint = StandingPlace(slot)});
        const int* nuggets = area.gold.Find(i);
        AddFinds(block, slot.size, nuggets ? *nuggets : 0, std::ranges::count(area.keys, i) > 0);
        blocks.push_back(block);
    }
    // The cage names its blocks by slot, so it has to wait until the whole area is in the list.
    AddCage(layout, index, blocks);

    if (index == 0) SetSnapPoint(*blocks.front(), plan::CellAt(0).miningPoint);
    // Only an area that ends upwards leads to a further cell. In the others there is no next
    // mining point to stand at.
    if (slots.back().heading != Heading::Up) return;
    SetSnapPoint(*blocks[kFirstClosingSlot - 1], plan::CellAt(index + 1).miningPoint);
}

/// Keeps a digger who holds the stick from walking straight over a shaft and out of the mine again.
void AddRimBlocker(SceneObject& root, int cell) {
    constexpr Vector3 kSize{0.4f, 2, plan::kShaftWidth};
    // The wall's near face ends up half a shaft's width from the mining point, and its foot level
    // with it.
    const Vector3 offset{-(plan::kShaftWidth + kSize.x) / 2, kSize.y / 2, 0};
    SceneObject& object = root.AddChild("RimBlocker", plan::CellAt(cell).miningPoint + offset);
    object.SetLayer(layers::kPlayerBlocker);
    auto& wall = object.AddComponent<engine::BoxCollider>();
    wall.SetSize(kSize);
    object.AddComponent<game::MineAreaBlocker>().col = wall;
}

const game::StageData& ClosingStage(const game::PrisonLevel& level, int area) {
    // Counts stages across all areas: area 0 closes with stage 3, area 1 with stage 7. This holds
    // only while each area has exactly kStagesPerArea stages.
    return level.blockStagePairs.at((area + 1) * kStagesPerArea - 1);
}

/// The remote configuration can turn a wall in the way up to a cell into the rock that lies above it.
void AddEntryWallSwitch(DigLevel& dig, const game::StageData& entry) {
    Block& lowest = *entry.blocks.front();
    if (!lowest.data->usePopup) return;
    auto& handler = dig.tunnel->GetObject().AddComponent<game::BlockReferenceHandler>();
    handler.blocks = {lowest};
    handler.targetData = entry.blocks.back()->data;
    dig.controller->blockReferenceHandlers.push_back(handler);
}

}  // namespace

game::PrisonLevel& BuildTunnel(SceneObject& root, const TunnelLayout& layout) {
    for (int area = 0; area < plan::kAreaCount; ++area) AddArea(root, layout, area);
    for (int cell = 0; cell < plan::kCellCount; ++cell) AddRimBlocker(root, cell);
    auto& level = root.AddComponent<game::PrisonLevel>();
    level.blockEventHandler = root.AddComponent<game::BlockEventHandler>();
    // Comes after the loops, when the areas' containers and their blocks exist.
    level.InitContainers(kStagesPerArea);
    return level;
}

void AddTunnel(DigLevel& dig) {
    const TunnelLayout layout = LoadTunnelLayout(dig.IsSecond() ? "dig2" : "dig");
    game::PrisonLevel& level = BuildTunnel(dig.scene.Add("Tunnel"), layout);
    // Level and controller must know each other before the controller's two setup calls below.
    dig.tunnel = dig.controller->prisonLevel = level;
    level.prisonLevelController = dig.controller;
    dig.controller->EditorInit();
    dig.controller->SetEventId();

    // Area 0 leads to cell 1, area 1 to cell 2, and so on. Cell 0 gets no entry blocks, as the
    // digging starts there.
    for (int area = 0; area + 1 < plan::kCellCount; ++area) {
        game::PrisonRoom& room = *dig.rooms.at(area + 1);
        room.entryBlocks = ClosingStage(level, area).blocks;
        room.diamondTemplate = treasure::CellDiamond(layout.areas.at(area).diamondValue);
        if (!dig.IsSecond()) AddEntryWallSwitch(dig, ClosingStage(level, area));
    }
}

}  // namespace content
