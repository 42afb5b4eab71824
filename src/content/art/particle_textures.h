#pragma once

#include "engine/render/texture.h"

namespace content {

enum class ParticleShape { Puff, Glow, Ring, Star, Sparkle, Heart, Drop, Bubble, Snore, Cross };

/// A white picture of the shape with some shading, for particles to tint. It is made once and shared.
const engine::TexturePtr& ParticleTexture(ParticleShape shape);

}  // namespace content
