#pragma once

#include "content/art/mesh_builder.h"

/// One piece of each currency, sized for a character's arms.
namespace content::models {

void Banknotes(MeshBuilder& mesh);
void GoldBar(MeshBuilder& mesh);
void Diamond(MeshBuilder& mesh);
void Key(MeshBuilder& mesh);
void Capsule(MeshBuilder& mesh);
void Dynamite(MeshBuilder& mesh);
void DirtyClothes(MeshBuilder& mesh);
void CleanClothes(MeshBuilder& mesh);
void IronedClothes(MeshBuilder& mesh);

}  // namespace content::models
