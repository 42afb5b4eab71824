#pragma once

#include "engine/physics/mesh_slicer.h"

namespace engine {
class Rigidbody;
class SceneObject;
}  // namespace engine

namespace game {
struct BlockSettings;
}

/// What both ways of breaking a block do with its pieces.
namespace game::rubble {

engine::SliceSettings Splinters(int amount, engine::Axis axis, float strength);
/// Makes the piece's mesh collider convex, adding one if need be.
void AddHull(engine::SceneObject& piece);
/// Lets the piece go, on a layer that the player walks through, with a push away from the origin.
void Throw(engine::Rigidbody& body, engine::Vector3 origin, const BlockSettings& settings);
/// Shrinks it at once, and to nothing a little later.
void ShrinkAway(engine::SceneObject& piece, const BlockSettings& settings);

}  // namespace game::rubble
