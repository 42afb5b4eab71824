#pragma once

#include <vector>

#include "engine/math/math.h"

namespace engine {
class SceneObject;
}

namespace game {
class RewardPointController;
}

namespace content {

struct Hud;

/// The timed rewards: their daily counters, their manager and every reward item under it, which outlast level loads.
/// Each item's popup goes on the HUD's popup canvas.
void BuildRewards(engine::SceneObject& root, const Hud& hud);

/// The places in a level where world rewards may stand. Every level that should have them needs one set; make the
/// places reachable and leave room around them for the zone.
game::RewardPointController& AddRewardPoints(engine::SceneObject& parent, const std::vector<engine::Vector3>& places);

/// More places under `parent` for a level whose set is made already: a level has one set, or the reward manager
/// would know only the set that started last.
void AddRewardPoints(game::RewardPointController& controller, engine::SceneObject& parent,
                     const std::vector<engine::Vector3>& places);

}  // namespace content
