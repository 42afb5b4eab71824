#pragma once

namespace engine {
class SceneObject;
}

namespace game {
class PrisonLevel;
}

namespace content {

struct DigLevel;
struct TunnelLayout;

/// All blocks, dealt into stages but not yet numbered, under an inactive root at the origin.
game::PrisonLevel& BuildTunnel(engine::SceneObject& root, const TunnelLayout& layout);

/// The prepared tunnel, and what the cells have of it: their entry blocks and their diamonds.
void AddTunnel(DigLevel& dig);

}  // namespace content
