#pragma once

#include "content/art/palette.h"
#include "engine/render/mesh.h"

/// The infirmary's furniture that is its own. Each stands on its origin and faces +Z, towards the level's camera.
namespace content::ward {

/// A small steel trolley at a bed's foot, whose top is where the patient's things are left.
engine::MeshPtr BedsideTrolley();
inline constexpr float kTrolleyTop = 0.78f;

engine::MeshPtr DoctorsDesk();
engine::MeshPtr Scales();
engine::MeshPtr PottedPlant();
/// A padded armchair with a gold trim, facing +Z, whose seat suits the sitting clips.
engine::MeshPtr Armchair(engine::Color color);

}  // namespace content::ward
