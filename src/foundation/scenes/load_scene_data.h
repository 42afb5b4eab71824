#pragma once

#include <string>
#include <vector>

#include "engine/world/asset.h"
#include "foundation/scenes/scene_type.h"

namespace game {

/// The scenes of one level; the level itself comes first.
struct LoadSceneGroup {
    SceneType sceneType = SceneType::Dig;
    std::vector<std::string> sceneNames;
};

/// Which scenes the game loads. A scene belongs to the first group that has its name anywhere inside one of its own,
/// so "Dig" must come before "Dig2".
class LoadSceneData : public engine::Asset {
public:
    std::vector<LoadSceneGroup> customSceneGroups;
    /// The resident scenes, loaded once before the first level.
    std::vector<std::string> defaultScenesToLoad;
    std::string introScene;
};

}  // namespace game
