#pragma once

namespace engine {
class SceneObject;
}

namespace content {

/// The ads manager with its countdown. How often and when interstitials come is in the remote configuration.
void BuildAds(engine::SceneObject& root);

}  // namespace content
