#pragma once

#include <string>

#include "engine/math/color.h"
#include "engine/render/mesh.h"

namespace engine {
class SceneObject;
}

namespace game {
class RewardBaseRefs;
class RewardItemWorld;
class RewardWorldRefs;
class ScaleDisplay;
}  // namespace game

// The parts that every world reward is made of, for the reward items of each room.
namespace content {

struct Body {
    game::RewardWorldRefs* refs;
    game::ScaleDisplay* display;
    /// Scaled by the display.
    engine::SceneObject* shown;
    engine::SceneObject* model;
};

/// The part that is seen: a model bobbing over the zone that opens the popup, with a burst as it pops up.
Body AddBody(engine::SceneObject& item, const std::string& name, const char* zoneIcon, engine::MeshPtr mesh,
             float scale, engine::Color glow);

/// The timers, conditions and flags that every world reward has; the item shows only in `level`. The flag of claims
/// counts those that the item pays itself.
game::RewardBaseRefs& AddBase(engine::SceneObject& item, game::RewardItemWorld& reward, const char* id,
                              const char* level, bool countsClaims = true);

}  // namespace content
