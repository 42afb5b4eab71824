#pragma once

#include "content/art/character/look.h"
#include "engine/render/mesh.h"

namespace content {

/// A whole person in the model's space; each vertex names the `Bone` that it follows.
engine::MeshPtr CharacterMesh(const Look& look);

// The same features one at a time, in the space of the head bone, for models that are dressed at random.
engine::MeshPtr EyewearMesh(Eyewear eyewear);

}  // namespace content
