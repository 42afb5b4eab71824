/*
 * Copies the current level's agentOffset to the agent's baseOffset once, at start.
 */
#include "prison/characters/navmesh_agent_offset_setter.h"

#include "digging/level/level_data_helper.h"
#include "engine/navigation/nav_agent.h"

namespace game {

void NavmeshAgentOffsetSetter::OnStart() { agent->baseOffset = LevelDataHelper::CurrentLevelData().agentOffset; }

}  // namespace game
