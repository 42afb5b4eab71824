#pragma once

#include <vector>

#include "foundation/core/singleton.h"
#include "foundation/scenes/scene_type.h"

namespace engine {
class NavAgent;
class Template;
class VirtualCamera;
}  // namespace engine

namespace game {

class DollyCartController;
class GameStateInvoker;
class MainCameraController;
class OnboardingBaseHandler;
class PlayerBrain;
class PrisonInteractableObject;
class QuestItem;

/// The hub of one level: its start announces the level, and resident features find the level's things through it.
class LevelReferences : public KelvoStudio::Singleton<LevelReferences> {
public:
    /// The first level to start after an unlock has started.
    inline static engine::Event<> OnLevelUnlockSuccess;

    LevelReferences() { dontDestroy = false; }

    // Authored.
    SceneType sceneType = SceneType::Dig;
    engine::Ref<GameStateInvoker> sceneInvoker;
    /// Raised once the level has started and the splash is gone.
    engine::Ref<GameStateInvoker> levelReadyInvoker;

    engine::Ref<MainCameraController> mainCameraController;
    engine::Ref<engine::VirtualCamera> followerCamInGame;
    engine::Ref<engine::Template> followerCamTemplate;
    engine::Ref<DollyCartController> dollyCartController;

    engine::Ref<engine::Transform> playerTransform;
    engine::Ref<engine::Transform> playerFollower;
    engine::Ref<PlayerBrain> playerBrain;
    engine::Ref<engine::NavAgent> playerAgent;

    engine::Ref<PrisonInteractableObject> miningFollowerInteractableObject;
    engine::Ref<engine::Transform> guardWarpPoint;
    engine::Ref<engine::Transform> playerFightPoint;
    engine::Ref<engine::Transform> goldMachinePoint;

    engine::Ref<OnboardingBaseHandler> onboardingBaseHandler;
    std::vector<engine::Ref<QuestItem>> questItems;

private:
    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnSceneLoadingFinished();
    void ClearLevelReady();
};

}  // namespace game
