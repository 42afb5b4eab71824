#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/world/asset.h"
#include "foundation/states/remote_state_data.h"

namespace game {

/// A flag of the game's switchboard. The asset itself is the flag; the id only serves remote data and the log.
class GameState : public engine::Asset {
public:
    std::string stateId;
    std::string description;
    /// Stays held through a level change.
    bool isPermanent = false;
};

/// Every flag of the game, so that remote data can name them.
class GameStatesContainer : public engine::Asset {
public:
    std::vector<engine::Ref<GameState>> gameStates;

    bool GetStateById(std::string_view id, engine::Ref<GameState>& data) const;
};

/// A flag to set, or a condition to test it by.
struct GameStateData {
    engine::Ref<GameState> gameState;
    /// Whether the condition asks for the flag to be held or to be absent.
    bool isActive = false;
    ValueConditionType type = ValueConditionType::Any;
    float value = 0;
};

}  // namespace game
