/*
 * Applies the saved record to the level's stages and records what is dug afterwards. Init numbers
 * the stages, marks their gate blocks, and then prepares, leaves or removes the blocks by the
 * cleared lists. Later a destroyed gate books its stage as cleared or its room as reached, and the
 * block's progress data is raised to listeners. On a restart, stages whose first gate still stands
 * are reset. Booking and resetting both depend on the gates, so Init has to run first.
 */
#include "digging/level/prison_level.h"

#include <algorithm>

#include "digging/blocks/block.h"
#include "digging/blocks/block_event_handler.h"
#include "digging/level/prison_level_controller.h"
#include "firstplay/devtools/custom_debug_controller.h"
#include "foundation/saving/persist_manager.h"
#include "prison/day_cycle/day_cycle_manager.h"

namespace game {
namespace {

bool Holds(const std::vector<int>& list, int value) { return std::ranges::find(list, value) != list.end(); }

bool AddOnce(std::vector<int>& list, int value) {
    if (Holds(list, value)) return false;
    list.push_back(value);
    return true;
}

void PrepareBlocks(const StageData& stage) {
    const std::vector<int>& dug = PersistManager::Instance()->DestroyedBlocks();
    for (const engine::Ref<Block>& block : stage.blocks) {
        if (block) block->InitSelect(Holds(dug, block->id));
    }
}

void RemoveBlocks(StageData& stage) {
    for (const engine::Ref<Block>& block : stage.blocks) {
        if (block) block->OnRemovedAtStart();
    }
    // With both lists empty, IsUnfinished is false for the stage and OnRestart passes over it.
    stage.blocks.clear();
    stage.nextStageBlocks.clear();
}

bool IsUnfinished(const StageData& stage) {
    if (stage.nextStageBlocks.empty()) return false;
    // FindGates puts the stage's last block in front, so that block alone decides.
    const engine::Ref<Block>& gate = stage.nextStageBlocks.front();
    return gate && !gate->IsDestroyed();
}

}  // namespace

void PrisonLevel::OnEnable() {
    Block::onBlockDestroyed.Add(this, &PrisonLevel::OnBlockDestroyed);
    PrisonLevelController::onRestart.Add(this, &PrisonLevel::OnRestart);
    DayCycleManager::onNightCountdownEnd.Add(this, &PrisonLevel::OnNightCountdownEnd);
}

void PrisonLevel::OnDisable() {
    Block::onBlockDestroyed.Remove(this, &PrisonLevel::OnBlockDestroyed);
    PrisonLevelController::onRestart.Remove(this, &PrisonLevel::OnRestart);
    DayCycleManager::onNightCountdownEnd.Remove(this, &PrisonLevel::OnNightCountdownEnd);
}

void PrisonLevel::Init(const PrisonLevelData& data) {
    // The flag keeps a second call from appending the gates again.
    if (_initialized || !CustomDebugController::Instance()->CustomDebugData().initStage) return;
    prisonLevelController->InitRoomBlockHitEvent(*blockEventHandler);

    int position = 0;
    for (StageData& stage : blockStagePairs) {
        stage.index = position++;
        FindGates(stage);
        if (!stage.blocks.empty()) blockEventHandler->InitHitBlockEvent(stage.blocks.front());

        // The way up into a cell that was reached but not won has to be dug again, so it is left as it stands.
        if (!Holds(data.clearedStages, stage.index)) {
            PrepareBlocks(stage);
        } else if (stage.showProgress || Holds(data.clearedRooms, stage.areaIndex + 1)) {
            // Rooms are numbered one above their area: areaIndex 1 is checked against room 2.
            RemoveBlocks(stage);
        }
    }
    _initialized = true;
}

void PrisonLevel::FindGates(StageData& stage) {
    if (!stage.blocks.empty()) stage.nextStageBlocks.push_back(stage.blocks.back());
    for (const engine::Ref<Block>& block : stage.blocks) {
        if (block && block->roomIndex != 0) stage.nextStageBlocks.push_back(block);
    }
    for (const engine::Ref<Block>& gate : stage.nextStageBlocks) {
        // 0 is kept for blocks that are no gate: stage 3 marks its gates 4, and OnBlockDestroyed
        // takes the 1 off again.
        if (gate) gate->stageIndex = stage.index + 1;
    }
}

void PrisonLevel::OnBlockDestroyed(Block& block) {
    PersistManager& persist = *PersistManager::Instance();
    PrisonLevelData record = persist.PrisonLevelData();
    const bool clearedStage = block.stageIndex != 0 && AddOnce(record.clearedStages, block.stageIndex - 1);
    const bool reachedRoom = record.roomIndex < block.roomIndex && AddOnce(record.availableRooms, block.roomIndex);
    // Stored before the raise: MiningProgressTracker writes to the manager's record while handling
    // it, and this copy, taken earlier, would overwrite those changes.
    if (clearedStage || reachedRoom) persist.SetPrisonLevelData(record);

    onBlockProgress.Raise(block.progressData);
    persist.TryAddDestroyedBlockId(block.id);
}

void PrisonLevel::OnRestart(PrisonRoom&) {
    for (const StageData& stage : blockStagePairs) {
        // A stage that was broken through stays dug; an unfinished one gets its whole block list
        // reset.
        if (!IsUnfinished(stage)) continue;
        for (const engine::Ref<Block>& block : stage.blocks) {
            if (block) block->Reset();
        }
    }
    prisonLevelController->ResetRoomEntry();
}

void PrisonLevel::OnNightCountdownEnd() { prisonLevelController->ResetRoomEntry(); }

void PrisonLevel::SkipLevel() {
    // Breaking the area's last progress block moves the saved index on.
    const int areaIndex = PersistManager::Instance()->PrisonLevelData().areaIndex;
    for (const engine::Ref<Block>& block : GetComponentsInChildren<Block>()) {
        if (block->progressData.areaIndex == areaIndex && !block->IsDestroyed()) block->Destroy();
    }
}

// Relies on the last stage having the highest area: an areaIndex of 6 gives 7. With no stages the
// index wraps around and at() throws.
int PrisonLevel::GetAreaCount() const { return blockStagePairs.at(blockStagePairs.size() - 1).areaIndex + 1; }

int PrisonLevel::GetCurrentAreaStageCount(int areaIndex) const {
    const int count = CountProgressStages(areaIndex);
    // No counted stage gives 4, one gives 2, and 3 stay 3.
    return count <= 0 ? 4 : std::max(count, 2);
}

int PrisonLevel::CountProgressStages(int areaIndex) const {
    return static_cast<int>(std::ranges::count_if(
        blockStagePairs, [&](const StageData& stage) { return stage.showProgress && stage.areaIndex == areaIndex; }));
}

int PrisonLevel::GetLastStageIndex(const PrisonLevelData& prisonLevelData) {
    const std::vector<int>& cleared = prisonLevelData.clearedStages;
    // The highest number decides, gaps or not: {0, 1, 4} gives 5.
    return cleared.empty() ? 0 : std::max(0, std::ranges::max(cleared)) + 1;
}

}  // namespace game
