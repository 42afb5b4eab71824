#pragma once

#include <vector>

#include "engine/navigation/internal/avoidance.h"
#include "engine/world/system.h"

namespace engine {

class NavAgent;

namespace nav {

/// Moves all enabled agents, once a frame, in the order they were enabled.
class Crowd : public System {
public:
    void Add(NavAgent& agent) { _agents.push_back(&agent); }
    void Remove(NavAgent& agent) { std::erase(_agents, &agent); }

private:
    void Run(Phase phase) override;
    void Step(float seconds);

    std::vector<NavAgent*> _agents;
    Avoidance _avoidance;
};

}  // namespace nav
}  // namespace engine
