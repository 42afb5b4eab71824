/*
 * Registers a scene whose builder assembles the stage, loads it on top of whatever is open and
 * returns its onboarding. The level built inside refers to the hub and the lights, so both are
 * added before it, and the onboarding goes in last.
 */
#pragma once

#include "content/flags.h"
#include "content/scenes/level.h"
#include "content/templates/onboarding.h"
#include "engine/camera/camera_brain.h"
#include "firstplay/onboarding/onboarding.h"
#include "foundation/managers/light_manager.h"
#include "foundation/states/game_state_manager.h"
#include "presentation/camera/main_camera_controller.h"

namespace support {

/// Loads the least that camera shows and arrows need: a player's place, a camera that blends in a second, and a
/// hub that announces nothing.
inline game::Onboarding& LoadShowStage() {
    engine::Scenes::Register("ShowStage", [](engine::Scene& scene) {
        // The scene joins others, so a flag manager may exist already; one is added only when
        // there is none.
        if (!game::GameStateManager::HasInstance()) {
            scene.Add("Flags").AddComponent<game::GameStateManager>().dataContainer = content::flags::Container();
        }
        auto& hub = content::AddLevelManager<game::LevelReferences>(scene, "Hub");
        hub.SetEnabled(false);
        hub.playerTransform = scene.Add("Player").GetTransform();

        engine::SceneObject& eye = scene.Add("Camera");
        hub.mainCameraController = eye.AddComponent<game::MainCameraController>();
        hub.mainCameraController->mainCamera = eye.AddComponent<engine::Camera>();
        hub.mainCameraController->cameraBrain = eye.AddComponent<engine::CameraBrain>();

        auto& lights = content::AddLevelManager<game::LightManager>(scene, "Lights");
        // The level takes a light manager by reference, so one has to exist, but its object stays
        // inactive.
        lights.GetObject().SetActive(false);
        content::Level level{scene, game::SceneType::Dig, hub, lights};
        content::AddOnboarding(level, {0, 10, -10}, {});
    });
    // The instance is dereferenced on the next line, so the load must have built the onboarding by
    // then.
    engine::Scenes::LoadNow("ShowStage", engine::LoadMode::Additive);
    return *game::Onboarding::Instance();
}

}  // namespace support
