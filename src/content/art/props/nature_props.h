#pragma once

#include "engine/math/color.h"
#include "engine/render/mesh.h"

namespace content::props {

// The same seed gives the same shape.
engine::MeshPtr LeafyTree(engine::Color leaves, int seed);
engine::MeshPtr Pine(engine::Color needles);
engine::MeshPtr Cactus(engine::Color color);
engine::MeshPtr Bush(engine::Color leaves, int seed);
engine::MeshPtr GrassTuft(engine::Color color);
engine::MeshPtr Flower(engine::Color petals);
/// Centred on the origin, so that it is half buried.
engine::MeshPtr Rock(float radius, engine::Color color, int seed);

}  // namespace content::props
