#pragma once

#include <map>
#include <vector>

#include "engine/world/component.h"

namespace game {

enum class SpawnPlace { Place1, Place2 };

struct SpawnPoint {
    engine::Ref<engine::Transform> transform;
    /// Whoever takes the point clears this.
    bool IsEmpty = true;
};

/// Keeps track of which spawn points are taken. Its points exist from its start and live as long as it does.
class Spawner : public engine::Component {
public:
    // Authored.
    std::vector<engine::Ref<engine::Transform>> place1SpawnPoints;
    std::vector<engine::Ref<engine::Transform>> place2SpawnPoints;

    /// The points whose own object is switched on.
    std::vector<SpawnPoint*> GetPoints(SpawnPlace place);

    /// The nearest empty point, or null.
    static SpawnPoint* GetClosestAvailablePointFor(const engine::Transform& target,
                                                   const std::vector<SpawnPoint*>& inPoints);

private:
    void OnStart() override;

    std::map<SpawnPlace, std::vector<SpawnPoint>> _points;
};

}  // namespace game
