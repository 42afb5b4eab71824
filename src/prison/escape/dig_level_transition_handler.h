#pragma once

#include "engine/world/component.h"
#include "foundation/scenes/scene_type.h"

namespace game {

class CrawlingHandler;
class GameStateInvoker;
class MiningCameraController;

/// Unlocks the next prison at the end of the crawl pipe, and goes there once the map has been shown.
class DigLevelTransitionHandler : public engine::Component {
public:
    /// The next prison has been unlocked.
    inline static engine::Event<> OnTransitionStart;

    // Authored.
    SceneType loadSceneType = SceneType::Dig2;
    engine::Ref<MiningCameraController> miningCameraController;
    engine::Ref<GameStateInvoker> gameStateInvoker;
    engine::Ref<CrawlingHandler> crawlingHandler;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnPipelineCompleted();
    void PlayCameraAnim();
};

}  // namespace game
