#pragma once

#include <map>
#include <string>

#include "engine/world/component.h"

namespace game {

class IdHolder;

/// Where the rewards that arrive on foot set off from, by reward id. A level's start points register themselves.
class MovingRewardPointHelper {
public:
    /// False, and the zero vector, when none is registered.
    static bool TryGetPoint(const std::string& id, engine::Vector3& position);
    /// Adds or replaces.
    static void AddPoint(const std::string& id, engine::Vector3 position);

private:
    inline static std::map<std::string, engine::Vector3> RewardMovePoints;
};

/// A start point of a reward that arrives on foot; it must stand on the level's navigation mesh.
class MovingRewardPointAdder : public engine::Component {
public:
    // Authored.
    engine::Ref<IdHolder> id;

private:
    void OnStart() override;
};

}  // namespace game
