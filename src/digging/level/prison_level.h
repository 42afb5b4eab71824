#pragma once

#include <vector>

#include "digging/level/mining_progress_data.h"
#include "engine/world/component.h"
#include "foundation/contracts/restartable.h"

namespace game {

class Block;
class BlockEventHandler;
class PrisonLevelController;
struct PrisonLevelData;

/// A run of blocks that is saved, or restored after a catch, as a whole.
struct StageData {
    int index = 0;
    int areaIndex = 0;
    /// False for an area's closing stage, which leads up into the next cell.
    bool showProgress = false;
    /// The gates: breaking any of them clears the stage.
    std::vector<engine::Ref<Block>> nextStageBlocks = {};
    std::vector<engine::Ref<Block>> blocks = {};
};

/// The parent of one area's blocks.
class BlockContainer : public engine::Component {
public:
    std::vector<engine::Ref<Block>> blocks;

    /// Deals the blocks into `stageCount` stages. The last is the closing stage, and has area index 0.
    std::vector<StageData> GetPairs(int stageCount, int areaIndex);
};

/// The tunnel of a prison: rebuilds it from the saved record, books what is dug, and takes unfinished stages back.
class PrisonLevel : public engine::Component, public IRestartable {
public:
    /// A block was broken.
    inline static engine::Event<const MiningProgressData&> onBlockProgress;

    // Authored.
    std::vector<StageData> blockStagePairs;
    engine::Ref<BlockEventHandler> blockEventHandler;
    engine::Ref<PrisonLevelController> prisonLevelController;
    bool showGizmos = false;

    void Init(const PrisonLevelData& data);
    void OnBlockDestroyed(Block& block);
    void OnRestart(PrisonRoom& prisonRoom) override;
    void OnNightCountdownEnd();
    /// For developers: breaks what is left of the saved area.
    void SkipLevel();

    int GetAreaCount() const;
    /// The area's progress stages: at least 2, and 4 for an area that has none.
    int GetCurrentAreaStageCount(int areaIndex) const;
    static int GetLastStageIndex(const PrisonLevelData& prisonLevelData);

    // Preparing the level, while it is authored. In this order:
    /// Makes `stageCount` stages of each container.
    void InitContainers(int stageCount);
    /// Numbers the blocks and writes their progress records.
    void EditorInit(const std::vector<engine::Ref<PrisonRoom>>& prisonRooms);
    /// Numbers the reward walls.
    void SetEventId();

private:
    void OnEnable() override;
    void OnDisable() override;
    void FindGates(StageData& stage);
    int CountProgressStages(int areaIndex) const;

    void AssignAreas();
    void AssignPins();
    void AssignShares();

    bool _initialized = false;
};

}  // namespace game
