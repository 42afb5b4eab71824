#pragma once

namespace engine {
class Scene;
}

namespace content {

/// How the player came to be in prison, in four scenes that are tapped through.
void BuildStory(engine::Scene& scene);

}  // namespace content
