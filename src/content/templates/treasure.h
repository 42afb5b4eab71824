#pragma once

#include "engine/world/template.h"

/// What digging turns up.
namespace content::treasure {

// GoldPieces, under a block.
void AddNugget(engine::SceneObject& block, engine::Vector3 position);
void AddKey(engine::SceneObject& block, engine::Vector3 position);

/// A BlockHealthVisualizer: a cage of money that stands in the tunnel, and loses its bars as `health` runs out.
engine::Template& Cage(int health);
/// A cell's Diamond, which floats above its origin.
engine::Template& CellDiamond(int amount);

}  // namespace content::treasure
