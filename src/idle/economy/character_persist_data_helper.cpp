/*
 * Reads a character's stats from its upgrade listeners by comparing each listener's upgrade id
 * with the ids authored per stat. GetPersistData fills a whole record, while GetStackerProperties
 * looks up just one stack's capacity and its seconds per item. Both read SaveData during the call,
 * so a result already returned does not follow later upgrades.
 */
#include "idle/economy/character_persist_data_helper.h"

#include "idle/upgrades/upgrade_listener.h"

namespace game {
namespace {

bool Feeds(const UpgradeListener& listener, engine::Ref<IdHolder> stat) {
    return IdHolder::IsIdHolderEqual(listener.baseIdContainer.upgradeID, stat);
}

}  // namespace

CharacterPersistData CharacterPersistDataHelper::GetPersistData() const {
    CharacterPersistData stats;
    for (const auto& listener : upgradeListenerContainer->upgradeListeners) {
        const float value = listener->SaveData().value;
        // A listener feeds at most one stat, the first whose id matches. When two listeners feed
        // the same stat, the later one wins. Integer stats lose their fraction, so 7.9 counts as
        // 7.
        if (Feeds(*listener, collectCapacity)) {
            stats.collectCapacity = engine::TruncateToInt(value);
        } else if (Feeds(*listener, collectCapacityBack)) {
            stats.collectCapacityBack = engine::TruncateToInt(value);
        } else if (Feeds(*listener, movementSpeed)) {
            stats.movementSpeed = value;
        } else if (Feeds(*listener, stackDuration)) {
            stats.stackDuration = value;
        } else if (Feeds(*listener, mineSpeed)) {
            stats.mineSpeed = value;
        } else if (Feeds(*listener, mineCountdown)) {
            stats.mineCountdown = value;
        } else if (Feeds(*listener, stamina)) {
            stats.stamina = value;
        } else if (Feeds(*listener, power)) {
            stats.power = engine::TruncateToInt(value);
        } else if (Feeds(*listener, income)) {
            stats.income = value;
        } else if (Feeds(*listener, cleanRadius)) {
            stats.cleanRadius = value;
        }
    }
    return stats;
}

std::pair<int, float> CharacterPersistDataHelper::GetStackerProperties(bool front) const {
    int capacity = 1;
    float duration = 0.2f;
    int matches = 0;
    for (const auto& listener : upgradeListenerContainer->upgradeListeners) {
        if (Feeds(*listener, front ? collectCapacity : collectCapacityBack)) {
            capacity = engine::TruncateToInt(listener->SaveData().value);
        } else if (Feeds(*listener, stackDuration)) {
            duration = listener->SaveData().value;
        } else {
            continue;
        }
        // Two matches complete the pair as long as capacity and duration have one listener each,
        // so the rest need not be searched.
        if (++matches == 2) break;
    }
    return {capacity, duration};
}

}  // namespace game
