/*
 * Moves the agents in the Agents phase: each is synced, walked in equal short steps and then
 * presented once with the whole frame time.
 */
#include "engine/navigation/internal/crowd.h"

#include "engine/core/time.h"
#include "engine/navigation/internal/walker.h"
#include "engine/navigation/nav_agent.h"

namespace engine::nav {
namespace {

/// Steering overshoots on longer steps, so long or sped-up frames are cut into several.
constexpr float kLongestStep = 0.035f;

}  // namespace

void Crowd::Run(Phase phase) {
    if (phase != Phase::Agents) return;
    for (NavAgent* agent : _agents) agent->Sync();
    // A frame of 0.1 seconds gives 3 steps of about 0.033. A paused frame gives none, so nothing
    // is divided by zero.
    const int steps = CeilToInt(Time::Delta() / kLongestStep);
    for (int i = 0; i < steps; ++i) Step(Time::Delta() / static_cast<float>(steps));
    for (NavAgent* agent : _agents) agent->Present(Time::Delta());
}

void Crowd::Step(float seconds) {
    // All bodies are recorded before anyone walks, so steering does not depend on who moves first.
    // Stopped agents are included and still get avoided.
    _avoidance.bodies.clear();
    for (const NavAgent* agent : _agents) {
        const Walker& walker = *agent->_walker;
        if (walker.IsAttached()) _avoidance.bodies.push_back({walker.Position(), walker.velocity, agent->radius});
    }
    for (NavAgent* agent : _agents) {
        if (agent->_walker->IsAttached() && !agent->IsStopped()) agent->_walker->Walk(seconds, _avoidance);
    }
}

}  // namespace engine::nav
