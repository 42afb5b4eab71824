#pragma once

#include <string>
#include <vector>

#include "engine/world/component.h"

namespace game {

class Block;
class BlockData;

/// A tool for authoring: puts a cage behind every block of some kind, and lines up the tunnel's gems.
class BlockDataReplacer : public engine::Component {
public:
    /// How far the ids of a cage's other blocks lie from its main block's.
    std::vector<int> increaseCounts;
    std::string targetId;
    /// The gems' height in the world.
    float offsetY = 9.4f;
    /// The kinds of a cage's main block and of its others.
    engine::Ref<BlockData> replaced1Data;
    engine::Ref<BlockData> replaced2Data;
    std::vector<engine::Ref<Block>> blocks;

    void Replace();
    void RearrangeOffset();

    /// The blocks that follow one whose kind's id contains `targetId`.
    std::vector<engine::Ref<Block>> GetReplacedBlocks() const;
    engine::Ref<Block> GetBlockById(int blockId) const;
    static std::string GetReplacedId(int i, const Block& block);
};

}  // namespace game
