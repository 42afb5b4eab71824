/*
 * Rewrites authored blocks in bulk. Replace() gathers the scene's blocks, picks the one after each
 * match as a cage's main block, and ties its neighbours to it by id; RearrangeOffset() works
 * separately and only evens out gem heights.
 */
#include "digging/blocks/block_data_replacer.h"

#include <fmt/format.h>

#include "digging/blocks/block.h"
#include "engine/world/scene_object.h"

namespace game {

using engine::Ref;

void BlockDataReplacer::Replace() {
    blocks = engine::FindComponents<Block>();
    // The main blocks are picked before any kind is changed, so the new kinds cannot affect the
    // matching. If block 7 matches and `increaseCounts` is {1, 2}, block 8 becomes the main one
    // and takes 9 and 10.
    for (const Ref<Block>& main : GetReplacedBlocks()) {
        main->data = replaced1Data;
        main->combinedBlocks.clear();
        for (const int offset : increaseCounts) {
            const Ref<Block> other = GetBlockById(main->id + offset);
            if (!other) continue;
            main->combinedBlocks.push_back(other);
            other->data = replaced2Data;
        }
    }
}

void BlockDataReplacer::RearrangeOffset() {
    for (const Ref<Block>& block : engine::FindComponents<Block>()) {
        if (block->blockHitType != BlockHitType::Default) continue;
        // With `offsetY` 9.4, a block at height 2 gets 7.4.
        block->basicOffset.y = offsetY - block->GetTransform().Position().y;
    }
}

std::vector<Ref<Block>> BlockDataReplacer::GetReplacedBlocks() const {
    std::vector<Ref<Block>> found;
    for (const Ref<Block>& block : blocks) {
        if (block->Data().id.find(targetId) == std::string::npos) continue;
        if (const Ref<Block> next = GetBlockById(block->id + 1)) found.push_back(next);
    }
    return found;
}

// Searches the list that Replace() fills; the first match wins, and an unknown id gives null.
Ref<Block> BlockDataReplacer::GetBlockById(int blockId) const {
    for (const Ref<Block>& block : blocks) {
        if (block->id == blockId) return block;
    }
    return {};
}

std::string BlockDataReplacer::GetReplacedId(int i, const Block& block) {
    return fmt::format("Replaced {} -> {}\n", i, block.GetObject().Name());
}

}  // namespace game
