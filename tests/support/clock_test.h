#pragma once

#include "content/flags.h"
#include "content/scenes/day_cycle.h"
#include "content/templates/feedback.h"
#include "foundation/saving/persist_manager.h"
#include "foundation/states/game_state_manager.h"
#include "platform/analytics/design_events.h"
#include "presentation/camera/camera_manager.h"
#include "prison/day_cycle/day_cycle_manager.h"
#include "support/boot_test.h"

namespace support {

/// The game with sound, and a first prison that holds only its clock. The player is past the intro and the tutorial.
class ClockTest : public BootTest {
protected:
    ClockTest() {
        UseBareScenes();
        SetResident([](engine::Scene& scene) { content::AddSoundManager(scene.Add("SoundManager")); });
        Boot();
        content::RegisterLevel(game::SceneType::Dig, [](content::Level& level) {
            content::AddDayCycle(level);
            // The sun hangs on the camera while the player digs.
            auto& cameras = content::AddLevelManager<game::CameraManager>(level.scene, "Cameras");
            cameras.cameraFollower = cameras.GetTransform();
            cameras.SetEnabled(false);
        });
        Persist().SetIsIntroCutSceneDone(true);
        Persist().SetIsDigOnBoardingDone(true);
        game::RemoteManager::Config().nightDuration = 120;
    }

    static game::PersistManager& Persist() { return *game::PersistManager::Instance(); }
    static game::DayCycleManager& Clock() { return *game::DayCycleManager::Instance(); }

    static bool Holds(std::string_view flag) {
        return game::GameStateManager::Instance()->IsStateActive(content::flags::Held(flag));
    }
    static void SetFlag(std::string_view flag, bool state) {
        game::GameStateManager::Instance()->SetActiveState(content::flags::Held(flag), state);
    }

    /// The design events sent since the last call.
    static std::vector<std::string> TakeEvents() {
        std::vector<std::string> names;
        for (const auto& call : platform::DesignEvents::Local().calls.Of("SendDesignEvent")) names.push_back(call[0]);
        platform::DesignEvents::Local().calls.Clear();
        return names;
    }

    /// Loads the level from the saved record, as a new start would.
    void Load() { GoTo(game::SceneType::Dig); }
    void LoadNight(int secondsLeft) {
        Persist().SetIsNight(true);
        Persist().SetNightTime(secondsLeft);
        Load();
    }
};

}  // namespace support
