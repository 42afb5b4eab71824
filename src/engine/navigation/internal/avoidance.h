#pragma once

#include <memory>
#include <vector>

#include "engine/math/math.h"

class dtObstacleAvoidanceQuery;

namespace engine::nav {

/// An agent as the others see it.
struct Body {
    Vector3 position;
    Vector3 velocity;
    float radius;
};

/// Chooses velocities that lead round other agents.
class Avoidance {
public:
    Avoidance();
    ~Avoidance();

    /// Everybody in the crowd, as they were at the start of this step.
    std::vector<Body> bodies;

    /// The wanted velocity if it hits nobody soon, else a good one that does not. Whoever stands on the goal is
    /// ignored, since there is no way round them.
    Vector3 Steer(const Body& self, Vector3 wanted, Vector3 goal);

private:
    std::unique_ptr<dtObstacleAvoidanceQuery> _query;
};

}  // namespace engine::nav
