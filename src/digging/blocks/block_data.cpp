/*
 * Works out which kind a block counts as now, its health, and the health steps at which it splits.
 * A variant stands for itself only while cages are enabled and its block's gold is uncollected.
 */
#include "digging/blocks/block_data.h"

#include "digging/blocks/block.h"
#include "digging/blocks/block_health_visualizer.h"
#include "engine/math/random.h"
#include "engine/world/template.h"
#include "foundation/remote/remote_manager.h"
#include "foundation/saving/persist_manager.h"
#include "foundation/settings/dig_settings_data.h"

namespace game {

BlockData& BlockData::GetData(int blockId) {
    // Goes one step only: the dependency is returned as it is, without asking for a dependency of
    // its own.
    return !hasDependency || IsCurrentData(blockId) ? *this : *dependencyBlockData;
}

bool BlockData::IsCurrentData(int blockId) const {
    return RemoteManager::Config().currencyBlockData.Enabled() && hasDependency &&
           !PersistManager::Instance()->IsBlockGoldCollected(blockId);
}

int BlockData::MaxHealth() const {
    // A remote health wins over the authored one.
    return RemoteManager::Config().blockDataCollection.GetMaxHealth(remoteId).value_or(defaultHealth.health);
}

float BlockData::IndirectDiffuseStrength() const {
    return engine::Random::Range(indirectDiffuseStrength.x, indirectDiffuseStrength.y);
}

void BlockData::DataCreateCageBlock(Block& block) const {
    blockHealthVisualizer->Instantiate().GetComponent<BlockHealthVisualizer>()->Init(block);
}

// Uses the authored health, not MaxHealth(). Integer division drops remainders: health 100 with 3
// breaks gives groups at 100, 67 and 34. With a `breakCount` of 0 the list ends up empty and
// nothing is divided.
void BlockData::SetHealthGroupAuto() {
    defaultHealth.shatterAmount = Block::BlockSettings().shatterAmountOld;
    defaultHealth.scale = 1;
    healthGroups.clear();
    for (int i = 0; i < breakCount; ++i) {
        healthGroups.push_back({defaultHealth.health - i * (defaultHealth.health / breakCount),
                                defaultHealth.shatterAmount / breakCount,
                                engine::Clamp(1 - scaleInterval * static_cast<float>(i), minScale, maxScale)});
    }
}

}  // namespace game
