/*
 * Finds a flag by its id with a linear search; the first match wins, and an unknown id empties the
 * result and returns false.
 */
#include "foundation/states/game_state.h"

#include <algorithm>

namespace game {

bool GameStatesContainer::GetStateById(std::string_view id, engine::Ref<GameState>& data) const {
    const auto found = std::ranges::find_if(gameStates, [id](const auto& state) { return state->stateId == id; });
    data = found != gameStates.end() ? *found : engine::Ref<GameState>();
    return data != nullptr;
}

}  // namespace game
