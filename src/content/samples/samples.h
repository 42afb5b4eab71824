#pragma once

namespace engine {
class Scene;
}

/// The scenes that show the services SDK at work. The game never leads to them: open one with `playtest --scene`.
namespace content::samples {

inline constexpr char kExampleScene[] = "ExampleScene";
inline constexpr char kSplashScene[] = "Splash";

/// Call it right after registering the first scene: the sample splash goes on to the scene with the index 1.
void RegisterScenes();

void BuildGameServerScene(engine::Scene& scene);

}  // namespace content::samples
