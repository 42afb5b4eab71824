/*
 * Turns a level's furnishing function into a registered scene. RegisterLevel stores a builder
 * under the scene type's name; when run, it makes the level's references and lights, bundles them
 * with the scene in a Level, and passes that to the furnishing function. Upgrade controllers are
 * looked for last, so that those added while furnishing can be found. The references and lights
 * made here are shared by whatever the level adds, and the flags raised through the references
 * tell other parts, such as tutorials, that the level is ready.
 */
#include "content/scenes/level.h"

#include "content/art/palette.h"
#include "content/flags.h"
#include "content/scenes/scenes.h"
#include "engine/render/light.h"
#include "engine/render/screen_tint.h"
#include "engine/render/sky.h"
#include "foundation/levels/level_unlocker.h"
#include "foundation/managers/light_manager.h"
#include "idle/upgrades/upgrade_controller.h"
#include "presentation/effects/spotlight_controller.h"

namespace content {
namespace {

constexpr engine::Vector3 kSunAngles{52, -32, 0};
constexpr engine::Color kMoonlight{0.52f, 0.62f, 1.0f};

/// The hub announces the level when it starts, so everything that the level holds starts before it.
constexpr int kHubOrder = 1000;

// Makes two flags: one named after this scene's type, and "level_ready", which has the same name
// in all levels, so that listeners need not know which level they are in.
game::LevelReferences& AddReferences(engine::Scene& scene, game::SceneType type) {
    auto& references = AddLevelManager<game::LevelReferences>(scene, "LevelReferences");
    engine::SceneObject& object = references.GetObject();
    references.executionOrder = kHubOrder;
    references.sceneType = type;
    references.sceneInvoker = flags::AddInvoker(object, "level_" + game::LevelUnlocker::SceneTypeAsString(type));
    references.levelReadyInvoker = flags::AddInvoker(object, "level_ready");
    return references;
}

// Points straight down and starts at zero intensity, so it gives no light until something raises
// it.
game::SpotlightController& AddSpotlight(engine::SceneObject& parent) {
    engine::SceneObject& object = parent.AddChild("Spotlight", engine::kZero, {90, 0, 0});
    auto& beam = object.AddComponent<engine::Light>();
    beam.kind = engine::Light::Kind::Spot;
    beam.color = palette::kLamp;
    beam.intensity = 0;
    beam.spotAngle = 30;

    auto& controller = object.AddComponent<game::SpotlightController>();
    controller.spotlight = beam;
    return controller;
}

game::LightManager& AddLights(engine::Scene& scene) {
    auto& lights = AddLevelManager<game::LightManager>(scene, "LightManager");
    engine::SceneObject& object = lights.GetObject();
    lights.light = object.AddChild("Sun", engine::kZero, kSunAngles).AddComponent<engine::Light>();
    // The day colour is whatever the new sun has at this moment. To change it, set the sun's
    // colour before this line, or the manager will hold the old one.
    lights.dayLight = lights.light->color;
    lights.nightLight = kMoonlight;
    lights.skybox = engine::MakeSkyMaterial();
    lights.spotlightController = AddSpotlight(object);

    auto& night = object.AddChild("NightTint").AddComponent<engine::ScreenTint>();
    night.filter = {0.92f, 0.95f, 1.0f};
    night.vignette = palette::kNightSky.WithAlpha(0.5f);
    lights.nightPostProcessVolume = night;

    auto& alarm = object.AddChild("CaughtTint").AddComponent<engine::ScreenTint>();
    alarm.filter = {1.0f, 0.82f, 0.8f};
    alarm.vignette = palette::kRed.WithAlpha(0.75f);
    lights.gettingCaughtPostProcessVolume = alarm;
    return lights;
}

}  // namespace

// The furnishing function is a plain pointer and is captured by value, so the builder can run long
// after registration.
void RegisterLevel(game::SceneType type, void (*furnish)(Level&)) {
    engine::Scenes::Register(SceneName(type), [type, furnish](engine::Scene& scene) {
        // The braces make the references before the lights. The Level itself is a local, gone when
        // the builder returns, so handlers that live on must hold objects of the scene and not the
        // Level.
        Level level{scene, type, AddReferences(scene, type), AddLights(scene)};
        furnish(level);
        AddLevelManager<game::UpgradeControllerContainer>(scene, "UpgradeControllers").FindUpgradeControllers();
    });
}

}  // namespace content
