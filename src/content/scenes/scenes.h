#pragma once

#include <string>

#include "engine/world/scene.h"
#include "foundation/scenes/scene_type.h"

namespace content {

inline constexpr char kResidentScene[] = "Resident";
inline constexpr char kIntroScene[] = "Intro";

/// A level's scene is named like its type.
std::string SceneName(game::SceneType type);

/// A root that outlasts every level. All roots of the first scene and of the resident scene are made by this.
engine::SceneObject& AddLastingRoot(engine::Scene& scene, std::string name);

/// The managers that need nothing from the remote configuration, the splash and the fader.
void BuildBoot(engine::Scene& scene);
/// All else that lasts the whole run. It loads once the remote configuration is known.
void BuildResident(engine::Scene& scene);

}  // namespace content
