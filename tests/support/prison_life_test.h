#pragma once

#include "digging/level/prison_level_controller.h"
#include "engine/navigation/nav_agent.h"
#include "foundation/levels/level_references.h"
#include "foundation/saving/persist_manager.h"
#include "prison/player/player_brain.h"
#include "support/boot_test.h"

namespace support {

/// The first prison, for a player who is past the cut-scene and the tutorial.
class PrisonLifeTest : public BootTest {
protected:
    /// In the corridor, far from where any guard starts.
    static constexpr engine::Vector3 kCorridor{1, 0, 16};

    /// `prepare` changes the player's record before the level reads it.
    void Begin(bool isNight, std::function<void()> prepare = {}) {
        tuneRemote = [=](game::PrisonRemoteConfig&) {
            Persist().SetIsIntroCutSceneDone(true);
            Persist().SetIsDigOnBoardingDone(true);
            Persist().SetIsNight(isNight);
            if (prepare) prepare();
        };
        Boot();
        RunFor(2);
    }

    static game::PersistManager& Persist() { return *game::PersistManager::Instance(); }
    static game::PrisonLevelController& Level() { return *game::PrisonLevelController::Instance(); }
    static game::PlayerBrain& Player() { return *game::LevelReferences::Instance()->playerBrain; }

    /// Stops somebody where he is put, for good.
    static void Pin(game::CharacterBrainBase& brain, engine::Vector3 position, float yaw = 0) {
        brain.SetEnabled(false);
        brain.StopBehaviourAnimation();
        brain.WarpAgent(position);
        brain.GetTransform().SetEulerAngles({0, yaw, 0});
    }
};

}  // namespace support
