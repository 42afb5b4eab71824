#pragma once

#include <vector>

#include "engine/world/component.h"

namespace game {

class Block;
class BlockData;

/// Turns the walls at the first prison's cell entries into another kind, when the remote configuration says so.
class BlockReferenceHandler : public engine::Component {
public:
    // Authored.
    std::vector<engine::Ref<Block>> blocks;
    engine::Ref<BlockData> targetData;

    /// Ahead of the blocks' preparation.
    void Init();
    void ApplyData(BlockData& data);
};

}  // namespace game
