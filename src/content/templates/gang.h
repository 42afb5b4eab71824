#pragma once

#include "prison/gang/gang_character_data.h"

namespace engine {
class SceneObject;
}

namespace game {
class GangIndicatorController;
class GangLevelReferenceManager;
}  // namespace game

namespace content {

struct Level;

/// The inmates of cells 1 to 4, in that order.
game::GangMembers GangMembers();

/// The star over a selected member's head.
game::GangIndicatorController& AddGangMarker(engine::SceneObject& person);
/// The places of two followers behind the level's player. Every level that the gang comes to needs them.
game::GangLevelReferenceManager& AddGangReferences(Level& level);

}  // namespace content
