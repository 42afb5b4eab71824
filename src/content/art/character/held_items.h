#pragma once

#include "content/art/palette.h"
#include "engine/render/mesh.h"

namespace content {

// Things that the clips are made for. Each sits on a hand anchor as it is.
engine::MeshPtr PickaxeMesh(engine::Color metal = palette::kSteel, engine::Color handle = palette::kWood);
engine::MeshPtr DrillMesh(engine::Color housing = palette::kYellow);
engine::MeshPtr TorchMesh();
engine::MeshPtr BatonMesh();
engine::MeshPtr MopMesh();

}  // namespace content
