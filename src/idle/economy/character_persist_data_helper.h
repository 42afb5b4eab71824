#pragma once

#include <utility>

#include "engine/world/component.h"
#include "idle/economy/idle_persist_data.h"

namespace game {

class IdHolder;
class UpgradeListenerContainer;

/// Turns a character's bought upgrades into its stats.
class CharacterPersistDataHelper : public engine::Component {
public:
    // Authored.
    engine::Ref<UpgradeListenerContainer> upgradeListenerContainer;
    // The upgrade id of each stat.
    engine::Ref<IdHolder> collectCapacity;
    engine::Ref<IdHolder> collectCapacityBack;
    engine::Ref<IdHolder> movementSpeed;
    engine::Ref<IdHolder> stackDuration;
    engine::Ref<IdHolder> mineSpeed;
    engine::Ref<IdHolder> mineCountdown;
    engine::Ref<IdHolder> stamina;
    engine::Ref<IdHolder> power;
    engine::Ref<IdHolder> income;
    engine::Ref<IdHolder> cleanRadius;

    /// A stat without a listener is 0.
    CharacterPersistData GetPersistData() const;
    /// A stack's capacity and its seconds per item: 1 and 0.2 without listeners.
    std::pair<int, float> GetStackerProperties(bool front) const;
};

}  // namespace game
