#pragma once

#include <array>
#include <map>

#include "content/scenes/level.h"
#include "content/scenes/prison/prison_scenery.h"

namespace game {
class ClickerButton;
class DayCycleManager;
class FightCameraController;
class MiningCameraController;
class MapChangePoint;
class MopArea;
class PlayerBrain;
class PlayerSpawnPointController;
class PrisonLevel;
class PrisonLevelController;
class PrisonRoom;
class RewardPointController;
}  // namespace game

namespace content {

/// A prison while it is being built: what the earlier steps have made, for the later ones to wire themselves to.
struct DigLevel : Level {
    PrisonLayout layout;
    PrisonScenery scenery;

    engine::Ref<game::PlayerBrain> player;

    engine::Ref<game::MiningCameraController> miningCamera;
    engine::Ref<game::FightCameraController> fightCamera;

    engine::Ref<game::PrisonLevelController> controller;
    engine::Ref<game::DayCycleManager> dayCycle;
    /// Add each way to another level to its list, so that the player comes back by it.
    engine::Ref<game::PlayerSpawnPointController> spawnPoints;

    std::array<engine::Ref<game::PrisonRoom>, plan::kCellCount> rooms;

    engine::Ref<game::PrisonLevel> tunnel;

    engine::Ref<game::MopArea> mop;
    /// The places for the level's world rewards, one set for all of them.
    engine::Ref<game::RewardPointController> rewardPoints;
    /// By the room that each leads to.
    std::map<game::SceneType, engine::Ref<game::MapChangePoint>> workDoors;

    /// The level's screen, and its left-hand column of feature buttons. See screens/regions.h.
    engine::Ref<engine::SceneObject> canvas, features;
    /// The part of the mining screen that fades in and out with digging.
    engine::Ref<engine::SceneObject> miningControls;
    engine::Ref<game::ClickerButton> digButton;

    bool IsSecond() const { return type == game::SceneType::Dig2; }
};

/// Either of the two prisons; the level's type tells which.
void FurnishDig(Level& level);

}  // namespace content
