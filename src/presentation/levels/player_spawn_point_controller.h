#pragma once

#include <vector>

#include "engine/world/component.h"
#include "foundation/scenes/scene_type.h"

namespace game {

class MapChangePoint;

/// Places the player when a level starts: where an excursion began, at the start of a fresh level, or at the way back
/// to the last level.
class PlayerSpawnPointController : public engine::Component {
public:
    inline static engine::Event<> onPlayerLevelPositionSet;
    /// Asks the current level to remember where the player stands.
    inline static engine::Event<> SaveLastPosition;
    /// The next level starts at its point for a fresh unlock.
    inline static bool levelUnlockedPositionSet = false;
    inline static engine::Vector3 lastPosition = engine::kZero;
    inline static bool useLastPosition = false;

    // Authored.
    std::vector<engine::Ref<MapChangePoint>> mapChangePoints;
    /// Stands in for the daily training as the level come from, and with `loadSceneType` for `mainSceneType` too.
    SceneType targetType = SceneType::Dig;
    engine::Ref<engine::Transform> levelUnlockedPoint;
    bool loadSceneType = false;
    SceneType mainSceneType = SceneType::Dig;
    SceneType targetSceneType = SceneType::Dig;

    static void WarpPlayer(engine::Vector3 position);
    /// For a player who comes from this level.
    void SetPlayerSpawnPosition(SceneType sceneType);
    void TrySaveLastPosition();

private:
    void OnEnable() override { SaveLastPosition.Add(this, &PlayerSpawnPointController::TrySaveLastPosition); }
    void OnDisable() override { SaveLastPosition.Remove(this, &PlayerSpawnPointController::TrySaveLastPosition); }
    void OnStart() override;
};

}  // namespace game
