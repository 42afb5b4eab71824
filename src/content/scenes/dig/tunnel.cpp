#include "content/scenes/dig/tunnel.h"

#include <algorithm>

#include "content/layers.h"
#include "content/scenes/dig.h"
#include "content/scenes/dig/block_kinds.h"
#include "content/templates/effects.h"
#include "content/templates/treasure.h"
#include "digging/blocks/block.h"
#include "digging/blocks/block_event_handler.h"
#include "digging/blocks/block_reference_handler.h"
#include "digging/blocks/mine_area_blocker.h"
#include "digging/level/prison_level.h"
#include "digging/level/prison_level_controller.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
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
constexpr int kFirstClosingSlot = plan::kBlocksPerArea - plan::kClosingBlocks;

/// Breaking the block draws the player there, at his own height.
void SetSnapPoint(Block& block, Vector3 position) {
    block.snapOverriden = true;
    if (!block.snapPoint) block.snapPoint = block.GetObject().AddChild("SnapPoint").GetTransform();
    block.snapPoint->SetPosition(position);
}

Block& AddBlock(SceneObject& container, const BlockSlot& slot, game::BlockData& data) {
    // A progressive block bursts away from its parent.
    SceneObject& object = container.AddChild("Slot", slot.center).AddChild("Block");
    auto& renderer = object.AddComponent<engine::MeshRenderer>();
    renderer.mesh = block_art::Body(engine::Bounds::Around(slot.center, slot.size));
    renderer.SetMaterial(data.material);
    renderer.castShadows = renderer.receiveShadows = false;
    object.AddComponent<engine::MeshCollider>().SetMesh(engine::MakeBoxMesh(slot.size));

    auto& block = object.AddComponent<Block>();
    block.data = data;
    block.filter = renderer;
    block.optimized = data.healthGroups.empty();
    block.axisType = block.axisTypeSub = engine::Axis::Z;
    block.meshOffset = engine::kZero;
    block.basicOffset = {0, 0, slot.size.z / 2};
    block.sizeX = slot.size.x / 2 + 0.3f;
    block.moleHitOffsetTop = {0, slot.size.y / 2, 0};
    block.moleHitOffsetBot = Vector3(0.5f, -0.5f, 0.3f) * slot.size;
    block.botOffset = {0, -0.35f, 0};
    if (slot.heading != Heading::Along) {
        block.blockHitType = slot.heading == Heading::Down ? BlockHitType::Top : BlockHitType::BotCorner;
    } else if (slot.size.x / 2 > kStandOff) {
        SetSnapPoint(block, slot.center + engine::kLeft * (slot.size.x / 2 - kStandOff));
    }

    auto& cloud = effects::Burst(object, "dust", block.basicOffset);
    block.onDestroyed.AddAuthored(&cloud, [&cloud] { cloud.PlayEffect(); });
    return block;
}

/// Scatters the finds over the block's face, evenly but not in rows.
void AddFinds(Block& block, Vector3 size, int nuggets, bool hasKey) {
    const Vector3 room = size - Vector3(0.36f, 0.45f, 0);
    const float face = size.z / 2 - 0.03f;
    for (int i = 0; i < nuggets; ++i) {
        const auto place = static_cast<float>(i);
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
    for (const auto& stage : area.stages) kinds.insert(kinds.end(), stage.begin(), stage.end());

    SceneObject& container = root.AddChild("Area");
    container.AddComponent<game::BlockContainer>();
    const std::vector<BlockSlot> slots = plan::BlockSlots(index);
    std::vector<Ref<Block>> blocks;
    for (int i = 0; i < plan::kBlocksPerArea; ++i) {
        Block& block = AddBlock(container, slots.at(i), block_kinds::Plain(layout, kinds.at(i), index));
        // The player's reach ignores what is in the way, so the order of digging is set here.
        block.priority = (plan::kAreaCount - index) * plan::kBlocksPerArea - i;
        // The closing stage is not in the chain of unlocks.
        block.canBeDestroyed = i >= kFirstClosingSlot || (index == 0 && i == 0);
        const int* nuggets = area.gold.Find(i);
        AddFinds(block, slots[i].size, nuggets ? *nuggets : 0, std::ranges::count(area.keys, i) > 0);
        blocks.push_back(block);
    }
    AddCage(layout, index, blocks);

    if (index == 0) SetSnapPoint(*blocks.front(), plan::CellAt(0).miningPoint);
    if (slots.back().heading != Heading::Up) return;
    SetSnapPoint(*blocks[kFirstClosingSlot - 1], plan::CellAt(index + 1).miningPoint);
}

/// Keeps a digger who holds the stick from walking straight over a shaft and out of the mine again.
void AddRimBlocker(SceneObject& root, int cell) {
    constexpr Vector3 kSize{0.4f, 2, plan::kShaftWidth};
    const Vector3 offset{-(plan::kShaftWidth + kSize.x) / 2, kSize.y / 2, 0};
    SceneObject& object = root.AddChild("RimBlocker", plan::CellAt(cell).miningPoint + offset);
    object.SetLayer(layers::kPlayerBlocker);
    auto& wall = object.AddComponent<engine::BoxCollider>();
    wall.SetSize(kSize);
    object.AddComponent<game::MineAreaBlocker>().col = wall;
}

const game::StageData& ClosingStage(const game::PrisonLevel& level, int area) {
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
    level.InitContainers(kStagesPerArea);
    return level;
}

void AddTunnel(DigLevel& dig) {
    const TunnelLayout layout = LoadTunnelLayout(dig.IsSecond() ? "dig2" : "dig");
    game::PrisonLevel& level = BuildTunnel(dig.scene.Add("Tunnel"), layout);
    dig.tunnel = dig.controller->prisonLevel = level;
    level.prisonLevelController = dig.controller;
    dig.controller->EditorInit();
    dig.controller->SetEventId();

    for (int area = 0; area + 1 < plan::kCellCount; ++area) {
        game::PrisonRoom& room = *dig.rooms.at(area + 1);
        room.entryBlocks = ClosingStage(level, area).blocks;
        room.diamondTemplate = treasure::CellDiamond(layout.areas.at(area).diamondValue);
        if (!dig.IsSecond()) AddEntryWallSwitch(dig, ClosingStage(level, area));
    }
}

}  // namespace content
