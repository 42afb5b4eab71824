#pragma once

#include "content/art/animals/animal_rig.h"

namespace content::animals {

/// Grey, brown and white.
const std::vector<engine::MeshPtr>& RatCoats();
engine::ClipPtr RatDance();

/// A rat about 0.8 from nose to rump, facing +Z. It leaps out whenever it is enabled, then runs; while the bool
/// "IsResting" holds it sits up and washes its face.
Rig AddRat(engine::SceneObject& model);

}  // namespace content::animals
