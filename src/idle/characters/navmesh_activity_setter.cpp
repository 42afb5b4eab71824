/*
 * Mirrors a game state onto an agent's enabled flag for as long as this component is enabled.
 */
#include "idle/characters/navmesh_activity_setter.h"

#include "engine/navigation/nav_agent.h"
#include "foundation/states/game_state_listener.h"

namespace game {

void NavmeshActivitySetter::OnEnable() {
    agentListener->onStateUpdated.Add(this, &NavmeshActivitySetter::OnStateUpdated);
    // Comes after Add, as a report raised by this call would otherwise go unheard.
    agentListener->ForceLoadActivity();
}

void NavmeshActivitySetter::OnDisable() {
    if (agentListener) agentListener->onStateUpdated.Remove(this, &NavmeshActivitySetter::OnStateUpdated);
}

void NavmeshActivitySetter::OnStateUpdated(bool state) { agent->SetEnabled(state); }

}  // namespace game
