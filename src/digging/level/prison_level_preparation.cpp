/*
 * Prepares a prison's tunnel while it is authored: splits each area's blocks into stages, then
 * writes into the blocks the numbers that the dig reads later. InitContainers fills
 * blockStagePairs, and the later steps walk that list in order. A stage with showProgress false
 * ends an area, and the passes that count areas or share out progress rely on this mark.
 * EditorInit runs the passes in a fixed order, as each builds on values left by the one before.
 * SetEventId then numbers the reward blocks.
 */
#include <algorithm>

#include "digging/blocks/block.h"
#include "digging/blocks/block_data.h"
#include "digging/level/prison_level.h"
#include "engine/world/scene_object.h"
#include "foundation/settings/game_settings.h"
#include "prison/rooms/prison_room.h"

namespace game {
namespace {

using Blocks = std::vector<engine::Ref<Block>>;

/// The level is prepared before its scene is activated, so only the blocks' own flags count.
Blocks ActiveBlocksUnder(const engine::Component& root) {
    Blocks blocks = root.GetComponentsInChildren<Block>(engine::Inactive::Include);
    std::erase_if(blocks, [](const engine::Ref<Block>& block) { return !block->GetObject().ActiveSelf(); });
    return blocks;
}

void MarkRoomBlock(const Blocks& blocks, const PrisonRoom& room) {
    const engine::Vector3 mouth = room.MiningPoint()->Position();
    // Squared distance gives the same order as distance. On a tie the first block wins, and an
    // empty list marks nothing.
    const auto nearest = std::ranges::min_element(blocks, {}, [&](const engine::Ref<Block>& block) {
        return engine::SqrDistance(block->GetTransform().Position(), mouth);
    });
    if (nearest != blocks.end()) (*nearest)->roomIndex = room.Id();
}

// Links each block that carries progress to the next one that does, across stages and areas. With
// shares 0.1, 0 and 0.1, the first block unlocks the third. It must run after AssignShares, which
// sets the closing stages' shares to 0.
void ChainUnlocks(const Blocks& blocks) {
    engine::Ref<Block> previous;
    for (const engine::Ref<Block>& block : blocks) {
        if (block->progressData.progreesPercentage <= 0) continue;
        if (previous) previous->blockToUnlock = block;
        previous = block;
    }
}

}  // namespace

std::vector<StageData> BlockContainer::GetPairs(int stageCount, int areaIndex) {
    GetObject().SetName("Stage_" + std::to_string(areaIndex));
    blocks = ActiveBlocksUnder(*this);

    std::vector<StageData> stages;
    const int blockCount = static_cast<int>(blocks.size());
    auto next = blocks.begin();
    for (int i = 0; i < stageCount; ++i) {
        // The remainder goes to the first stages, one block each: 10 blocks in 4 stages give 3, 3,
        // 2 and 2. The sizes add up to the block count, so next never passes the end. With fewer
        // blocks than stages, the last stages stay empty.
        const int size = blockCount / stageCount + (i < blockCount % stageCount ? 1 : 0);
        const bool closes = i == stageCount - 1;
        stages.push_back({.areaIndex = closes ? 0 : areaIndex, .showProgress = !closes, .blocks = {next, next + size}});
        next += size;
    }
    return stages;
}

void PrisonLevel::InitContainers(int stageCount) {
    // Clearing first lets the preparation be repeated without doubling the stages.
    blockStagePairs.clear();
    int area = 0;
    for (const auto& container : GetComponentsInChildren<BlockContainer>(engine::Inactive::Include)) {
        for (StageData& stage : container->GetPairs(stageCount, area)) {
            // The area count and the load rule read a closing stage's area too.
            stage.areaIndex = area;
            blockStagePairs.push_back(std::move(stage));
        }
        ++area;
    }
}

void PrisonLevel::EditorInit(const std::vector<engine::Ref<PrisonRoom>>& prisonRooms) {
    const Blocks blocks = ActiveBlocksUnder(*this);
    int position = 0;
    for (const engine::Ref<Block>& block : blocks) {
        // Clears what an earlier run left, since a block that used to end a stage may now lie in
        // the middle of one.
        block->progressData.pinProgress = false;
        block->progressData.experienceReward = 0;
        block->InitEditor(position++);
    }
    for (const engine::Ref<PrisonRoom>& room : prisonRooms) {
        if (!room->Disabled()) MarkRoomBlock(blocks, *room);
    }

    // AssignPins compares the area indices set by AssignAreas, and AssignShares divides the shares
    // set by AssignPins, so these three can't change places.
    AssignAreas();
    AssignPins();
    AssignShares();
    for (const StageData& stage : blockStagePairs) {
        // Blocks of a closing stage get -1 in place of a stage count.
        const int count = stage.showProgress ? CountProgressStages(stage.areaIndex) : -1;
        for (const engine::Ref<Block>& block : stage.blocks) block->progressData.progressCount = count;
    }
    ChainUnlocks(blocks);

    for (const StageData& stage : blockStagePairs) {
        if (stage.blocks.empty()) continue;
        stage.blocks.front()->AddNameValue("_FIRST");
        stage.blocks.back()->AddNameValue("_LAST");
    }
}

// Counts areas by their closing stages and doesn't read the stages' own areaIndex. Blocks are
// collected until a closing stage comes, so each area must end with one for its blocks to be
// numbered.
void PrisonLevel::AssignAreas() {
    Blocks collected;
    int area = 0;
    for (const StageData& stage : blockStagePairs) {
        collected.insert(collected.end(), stage.blocks.begin(), stage.blocks.end());
        if (stage.showProgress) continue;
        for (const engine::Ref<Block>& block : collected) block->progressData.areaIndex = area;
        collected.clear();
        ++area;
    }
}

void PrisonLevel::AssignPins() {
    int location = 0;
    int area = 0;
    for (const StageData& stage : blockStagePairs) {
        if (!stage.blocks.empty()) {
            // The last block of a stage is its pin and carries the experience. This includes
            // closing stages.
            MiningProgressData& pin = stage.blocks.back()->progressData;
            pin.pinProgress = true;
            pin.experienceReward = GameSettings::Current()->miningSettings.experienceReward;
        }
        for (const engine::Ref<Block>& block : stage.blocks) {
            block->progressData.locationIndex = location;
            // A share of the stage for now: 3 blocks get 1/3 each. AssignShares turns it into a
            // share of the area.
            block->progressData.progreesPercentage = 1.0f / static_cast<float>(stage.blocks.size());
        }

        if (!stage.showProgress) {
            location = 0;
            // An empty progress stage uses up no location number. With four filled stages, the
            // locations run 0, 1, 2 and 3 for the closing one, and then start again at 0.
            ++area;
        } else if (!stage.blocks.empty() && stage.blocks.front()->progressData.areaIndex == area) {
            ++location;
        }
    }
}

// Each progress stage weighs the same in its area, however many blocks it has.
void PrisonLevel::AssignShares() {
    Blocks collected;
    float stageCount = 0;
    for (const StageData& stage : blockStagePairs) {
        if (stage.showProgress) {
            collected.insert(collected.end(), stage.blocks.begin(), stage.blocks.end());
            ++stageCount;
            continue;
        }
        for (const engine::Ref<Block>& block : stage.blocks) block->progressData.progreesPercentage = 0;
        // With progress stages of 3, 3 and 2 blocks, the shares 1/3 and 1/2 become 1/9 and 1/6, so
        // each stage adds 1/3 and the area adds up to 1. With no progress stage nothing was
        // collected, so there is no division by zero.
        for (const engine::Ref<Block>& block : collected) block->progressData.progreesPercentage /= stageCount;
        collected.clear();
        stageCount = 0;
    }
}

void PrisonLevel::SetEventId() {
    int number = 0;
    for (const StageData& stage : blockStagePairs) {
        for (const engine::Ref<Block>& block : stage.blocks) {
            // Numbers start at 1 and run on through all stages and areas. Adding or moving a
            // reward block shifts the numbers of those after it.
            if (block->Data().id == BlockData::kRewardId) block->rewardIndex = ++number;
        }
    }
}

}  // namespace game
