#pragma once

#include <unordered_map>
#include <vector>

#include "foundation/contracts/logger.h"
#include "foundation/core/singleton.h"
#include "foundation/states/game_state.h"

namespace game {

/// Holds the raised flags with their values, and announces every change at once.
class GameStateManager : public KelvoStudio::Singleton<GameStateManager>, public ILogger {
public:
    using States = std::unordered_map<engine::Ref<GameState>, float>;

    inline static engine::Event<> OnStateChanged;

    // Authored.
    engine::Ref<GameStatesContainer> dataContainer;

    const GameStatesContainer& DataContainer() const { return *dataContainer; }
    const States& HeldStates() const { return _states; }

    /// Raising always broadcasts; clearing does only when the flag was held.
    void SetActiveState(const GameStateData& gameStateData, bool state, float value = 0);
    void AddStates(const std::vector<engine::Ref<GameState>>& states);
    void RemoveStates(const std::vector<engine::Ref<GameState>>& states);
    /// Drops every flag that is not permanent.
    void ClearStates();
    void TryInvokeStateChanged() const { OnStateChanged.Raise(); }

    bool IsStateActive(const GameStateData& condition) const;
    bool IsAnyStateValid(const std::vector<GameStateData>& conditions) const;
    bool AreAllStatesValid(const std::vector<GameStateData>& conditions) const;

    std::string LogString() const override;

private:
    void OnEnable() override;
    void OnDisable() override;

    States _states;
};

}  // namespace game
