/*
 * Assigns one block kind to each listed block when a remote flag is set; with the flag off, they
 * keep their own.
 */
#include "digging/blocks/block_reference_handler.h"

#include "digging/blocks/block.h"
#include "foundation/remote/remote_manager.h"

namespace game {

void BlockReferenceHandler::Init() {
    if (RemoteManager::Config().removeDig1EntryRewardBlocks) ApplyData(*targetData);
}

void BlockReferenceHandler::ApplyData(BlockData& data) {
    for (const engine::Ref<Block>& block : blocks) block->data = data;
}

}  // namespace game
