#pragma once

#include "engine/math/color.h"
#include "engine/math/shapes.h"
#include "engine/render/mesh.h"
#include "engine/render/texture.h"

/// The look of what is dug.
namespace content::block_art {

enum class Pattern { Earth, Layers, Cobbles, Bricks, Veins, Plates };

/// A seamless tile. The accent is for pebbles, seams, mortar, crystals or rivets.
engine::TexturePtr Texture(Pattern pattern, engine::Color color, engine::Color accent);
/// A bevelled block around the origin, mapped so that the pattern runs on into its neighbours.
engine::MeshPtr Body(const engine::Bounds& place);
engine::MeshPtr Nugget(int seed);

}  // namespace content::block_art
