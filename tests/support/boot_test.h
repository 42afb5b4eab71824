#pragma once

#include "content/game.h"
#include "content/scenes/level.h"
#include "content/scenes/scenes.h"
#include "engine/data/enum_names.h"
#include "foundation/remote/remote_manager.h"
#include "foundation/scenes/scene_loader.h"
#include "foundation/scenes/splash_canvas.h"
#include "support/ui_test.h"

namespace support {

/// Starts the shipped game from its first scene. The story intro and the offers, which would come up over what a test
/// taps, are off unless `tuneRemote` switches them on.
class BootTest : public UiTest {
protected:
    BootTest() {
        content::InstallGame();
        SetResident(content::BuildResident);
    }

    /// Changes the remote configuration after it is fetched, before any feature reads it.
    std::function<void(game::PrisonRemoteConfig&)> tuneRemote;

    static game::SceneLoader& Loader() { return *game::SceneLoader::Instance(); }

    /// Leaves only the first scene as it ships: no resident features, and levels with nothing but the shared pieces.
    void UseBareScenes() {
        SetResident([](engine::Scene&) {});
        engine::Scenes::Register(content::kIntroScene, [](engine::Scene&) {});
        for (const auto type : engine::EnumValues<game::SceneType>()) {
            content::RegisterLevel(type, [](content::Level&) {});
        }
    }

    void SetResident(engine::Scenes::Builder build) {
        engine::Scenes::Register(content::kResidentScene, [this, build](engine::Scene& scene) {
            game::PrisonRemoteConfig& remote = game::RemoteManager::Config();
            remote.introData.enabled = false;
            remote.premiumPackOfferData.enabled = false;
            remote.premiumPackOfferData.showAfterIapPurchase = false;
            remote.machinePackOfferData.enabled = false;
            remote.machinePackv2OfferData.enabled = false;
            remote.currencyBundleOfferData.enabled = false;
            if (tuneRemote) tuneRemote(game::RemoteManager::Config());
            build(scene);
        });
    }

    /// Runs until the first level has started, still behind the splash.
    void BootToLevel() {
        GetWorld().Boot(content::kFirstScene);
        ASSERT_TRUE(RunUntil(game::SceneLoader::IsLevelLoaded));
    }

    /// Runs until the splash is gone.
    void Boot() {
        GetWorld().Boot(content::kFirstScene);
        ASSERT_TRUE(RunUntil(game::SplashCanvas::IsLoadingFinished, 20));
    }

    /// Changes level as play does, and waits for the blink to end.
    void GoTo(game::SceneType type) {
        Loader().LoadCustomScene(engine::LoadMode::Single, type);
        RunFor(0.5f);
    }
};

}  // namespace support
