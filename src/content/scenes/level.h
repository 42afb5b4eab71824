#pragma once

#include "engine/world/scene.h"
#include "foundation/levels/level_references.h"

namespace game {
class LightManager;
}

namespace content {

/// A level while it is being built. The functions that furnish it take one, and enter what they add in `references`.
struct Level {
    engine::Scene& scene;
    game::SceneType type;
    game::LevelReferences& references;
    game::LightManager& lights;
};

/// Registers a level's scene: the hub, the sun and the sky that all levels share, then whatever `furnish` adds.
void RegisterLevel(game::SceneType type, void (*furnish)(Level&));

/// A manager on a root of its own, which ends with the level.
template <class Manager>
Manager& AddLevelManager(engine::Scene& scene, std::string name) {
    Manager& manager = scene.Add(std::move(name)).AddComponent<Manager>();
    manager.dontDestroy = false;
    return manager;
}

}  // namespace content
