#pragma once

#include "engine/world/component.h"
#include "firstplay/onboarding/show_groups.h"

namespace game {

class GameStateListener;

/// Runs one show, once for each player, when a condition first holds. It destroys its object afterwards.
class GameStateTutorialHandler : public engine::Component {
public:
    // Authored.
    std::string id;
    float delay = 0;
    engine::Ref<GameStateListener> gameStateListener;
    IdleShowGroup idleShowGroup;

    bool IsQuestShowed() const;
    void ExecuteTasks();

private:
    void OnStart() override;
    void OnStateUpdated(bool state);
};

}  // namespace game
