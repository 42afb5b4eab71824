/*
 * Answers from authored pair lists and the unlock state of levels which upgrade stands in for
 * another and whether a row is shown. Both replacement getters share one lookup, so the data and
 * the ids they return come from the same pair.
 */
#include "idle/upgrades/upgrade_handlers.h"

#include "foundation/levels/level_extensions.h"

namespace game {

engine::Ref<UpgradeData> LevelUnlockUpgradeDataHandler::GetUpgradeData(const UpgradeData& upgradeData) const {
    const SceneUpgradePair* pair = FindPair(upgradeData.baseIdContainer);
    return pair ? pair->replace : engine::Ref<UpgradeData>();
}

const BaseIdContainer* LevelUnlockUpgradeDataHandler::GetUpgradeContainer(const BaseIdContainer& ids) const {
    const SceneUpgradePair* pair = FindPair(ids);
    return pair ? &pair->replace->baseIdContainer : nullptr;
}

const SceneUpgradePair* LevelUnlockUpgradeDataHandler::FindPair(const BaseIdContainer& ids) const {
    for (const SceneUpgradePair& pair : pairs) {
        if (!BaseIdContainer::IsContainerEqual(pair.main->baseIdContainer, ids)) continue;
        // A matching pair whose level is still locked does not end the search, so a later pair for
        // the same upgrade can still apply.
        if (LevelExtensions::IsUnlocked(pair.sceneType)) return &pair;
    }
    return nullptr;
}

bool LevelUpgradeViewActivityHandler::IsUpgradeAvailable(engine::Ref<UpgradeData> upgradeData) const {
    for (const SceneContainerPair& pair : pairs) {
        if (pair.upgradeData != upgradeData) continue;
        // The first pair that names the upgrade decides; later ones are not looked at.
        return LevelExtensions::IsUnlocked(pair.sceneType) ? pair.levelUnlockedState : pair.levelLockedState;
    }
    return true;
}

}  // namespace game
