#pragma once

#include "content/screens/splash.h"
#include "foundation/scenes/load_scene_data.h"
#include "foundation/scenes/scene_loader.h"
#include "foundation/scenes/screen_fader.h"
#include "support/shop_test.h"

namespace support {

/// The shipped products and remote configuration, on a clock that stands still, with empty stand-ins for the
/// training yard and the two prisons that the scene loader can go to.
class TrainingTest : public ShopTest {
protected:
    TrainingTest() {
        engine::WallClock::Set(start);
        auto& scenes = engine::Assets::Define<game::LoadSceneData>("TestSceneList", [](game::LoadSceneData& data) {
            data.customSceneGroups = {{game::SceneType::Dig, {"PrisonA"}},
                                      {game::SceneType::Dig2, {"PrisonB"}},
                                      {game::SceneType::Quest, {"Yard"}}};
        });
        for (const char* name : {"PrisonA", "PrisonB", "Yard"}) engine::Scenes::Register(name, [](engine::Scene&) {});
        game::SceneLoader& loader = *game::SceneLoader::Instance();
        loader.data = scenes;
        loader.screenFader = content::BuildScreenFader(engine::SceneObject::Create("Fader"));
    }
    ~TrainingTest() override { engine::WallClock::UseDeviceClock(); }

    /// Where the loader is, once a load it was asked for has run.
    game::SceneType LoadedScene() {
        RunFor(1);
        return game::SceneLoader::CurrentSceneType();
    }

    const engine::DateTime start{2026, 3, 2, 9};
};

}  // namespace support
