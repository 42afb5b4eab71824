/*
 * Names level scenes after their enum values, and makes roots whose SceneLoadSurvivor component
 * keeps them when a level is replaced.
 */
#include "content/scenes/scenes.h"

#include "engine/data/enum_names.h"
#include "foundation/core/scene_load_survivor.h"

namespace content {

std::string SceneName(game::SceneType type) { return std::string(engine::EnumName(type)); }

engine::SceneObject& AddLastingRoot(engine::Scene& scene, std::string name) {
    engine::SceneObject& root = scene.Add(std::move(name));
    root.AddComponent<game::SceneLoadSurvivor>();
    return root;
}

}  // namespace content
