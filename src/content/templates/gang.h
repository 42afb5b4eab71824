#pragma once

#include <optional>
#include <vector>

#include "engine/math/math.h"
#include "prison/gang/gang_character_data.h"

namespace engine {
class SceneObject;
class Template;
}  // namespace engine

namespace game {
class GangIndicatorController;
class GangLevelReferenceManager;
class GangWorkerSpawner;
}  // namespace game

namespace content {

struct Level;

/// The inmates of cells 1 to 4, in that order.
game::GangMembers GangMembers();

/// The star over a selected member's head.
game::GangIndicatorController& AddGangMarker(engine::SceneObject& person);
/// The places of two followers behind the level's player. Every level that the gang comes to needs them.
game::GangLevelReferenceManager& AddGangReferences(Level& level);

/// One worker slot of a room. The first member chosen takes the first slot.
struct GangSlotPlace {
    /// Where the worker is parented, facing the way it starts.
    engine::Vector3 spawn;
    float spawnYaw = 0;
    /// Where it stands with nothing to do.
    engine::Vector3 idle;
    /// Where an infirmary worker waits while out of the gang; elsewhere the idle point serves.
    std::optional<engine::Vector3> afk = {};
};

/// The room's gang at work: follow points for the members to come in by, and a spawner that makes a worker of the
/// template for each chosen member when the room starts.
game::GangWorkerSpawner& AddGangWorkers(Level& level, engine::Template& worker,
                                        const std::vector<GangSlotPlace>& slots);

}  // namespace content
